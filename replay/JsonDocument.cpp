/*
 * Keeps parsed JSON alive by holding the text and its reader in one shared block.
 */
#include "JsonDocument.h"

#include "JsonWriter.h"

CJsonDocument CJsonDocument::Parse(std::string text, std::string& error) {
    auto held = std::make_shared<Held>();
    // The text moves in before reading, because nodes point at its characters where they finally
    // lie.
    held->text = std::move(text);
    held->root = held->reader.Read(held->text, error);
    CJsonDocument document;
    if (held->root) document.m_held = std::move(held);
    return document;
}

CJsonDocument CJsonDocument::Of(const JsonNode& value) {
    std::string error;
    return Parse(JsonText(value), error);
}

const JsonNode& CJsonDocument::Root() const {
    static const JsonNode kNull;
    return m_held ? *m_held->root : kNull;
}
