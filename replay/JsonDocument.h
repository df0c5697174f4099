#pragma once
#include <memory>
#include <string>

#include "JsonNode.h"
#include "JsonReader.h"

// A JSON value kept beyond the line it was read from (what a trace recorded, what the library
// wrote back): its text and what the reader made of it, shared by its copies and never changed.
class CJsonDocument {
public:
    // Null when `text` is not JSON, with `error` set.
    static CJsonDocument Parse(std::string text, std::string& error);
    // A copy of a value whose line is about to go.
    static CJsonDocument Of(const JsonNode& value);

    // The value; an empty document holds null.
    const JsonNode& Root() const;

private:
    struct Held {
        std::string text;
        CJsonReader reader;
        const JsonNode* root = nullptr;
    };
    std::shared_ptr<const Held> m_held;
};
