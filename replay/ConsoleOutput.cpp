#include "ConsoleOutput.h"

#include <string>

void PrintLine(std::FILE* console, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), console);
    std::fputc('\n', console);
}

int ReportBadInput(std::string_view error) {
    std::string text = "BrivantReplay: ";
    text += error;
    // The usage text after an error ends its own last line.
    if (text.back() != '\n') text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    return 2;
}
