#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "JsonNode.h"

// Writes JSON into a string, the commas and quotes taken care of: everything the replay writes
// as JSON (its results, what the library wrote back) goes through here.
//
//     CJsonWriter json(line);
//     json.BeginObject().Key("line").Number(12).Key("function").String("LBTRSLN").EndObject();
class CJsonWriter {
public:
    explicit CJsonWriter(std::string& out) : m_out(out) {}

    CJsonWriter& BeginObject() { return Open('{'); }
    CJsonWriter& EndObject() { return Close('}'); }
    CJsonWriter& BeginArray() { return Open('['); }
    CJsonWriter& EndArray() { return Close(']'); }
    // The name of the member whose value comes next.
    CJsonWriter& Key(std::string_view name);
    CJsonWriter& Null() { return Raw("null"); }
    CJsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    CJsonWriter& Number(std::int64_t value);
    // A time or a rate, with one decimal.
    CJsonWriter& Decimal(double value);
    CJsonWriter& String(std::string_view utf8);
    // A value that is JSON already.
    CJsonWriter& Raw(std::string_view json);
    // A value as it was read.
    CJsonWriter& Node(const JsonNode& node);

private:
    void Separate() {
        if (m_afterValue) m_out += ',';
        m_afterValue = false;
    }
    CJsonWriter& Open(char bracket) {
        Separate();
        m_out += bracket;
        return *this;
    }
    CJsonWriter& Close(char bracket) {
        m_out += bracket;
        m_afterValue = true;
        return *this;
    }

    std::string& m_out;
    bool m_afterValue = false;   // a value was written last: the next member or entry needs a comma
};

// A value as it was read, as one line of JSON.
std::string JsonText(const JsonNode& value);
