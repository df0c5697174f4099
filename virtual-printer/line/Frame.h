#pragma once
#include <string>
#include <string_view>

#include "requests/RequestFields.h"

// A protocol sequence in the virtual printer's readable framing:
//   [COMMAND field;field;...]#CC   a request to the printer
//   [COMMAND=result field;...]#CC  the printer's answer
// CC is the XOR of the bytes between the brackets, in hex. Control bytes and '\' inside a
// field are written as \xHH and \\, so one sequence is always one line.
class CFrame {
public:
    static CFrame Request(std::string_view command);
    static CFrame Answer(std::string_view command, int result);

    CFrame& Text(const char* text);   // a null pointer is written as <null>
    CFrame& Number(long long value);
    CFrame& Fields(const CRequestFields& fields);
    std::string Bytes() const;

private:
    explicit CFrame(std::string head) : m_body(std::move(head)) {}
    std::string m_body;
    bool m_hasField = false;
};
