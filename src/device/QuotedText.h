#pragma once
#include <string>
#include <string_view>

// Appends a UTF-8 text in double quotes, with quotes and backslashes escaped and each control
// character written by `controlEscape` (a printf format taking the byte), so that a logged field
// stays on one line. The tracer's logs and the replay's results quote alike.
void AppendQuoted(std::string& out, std::string_view utf8, const char* controlEscape);
