#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Divergence.h"
#include "JsonNode.h"

// Compares what the trace recorded with what the library wrote back now, field by field. Only
// the fields that the recording holds are compared: a script may expect a few fields only.
class CComparison {
public:
    // Paths for which `aside` answers true are not compared (clock readings).
    explicit CComparison(std::function<bool(const std::string& path)> aside) : m_aside(std::move(aside)) {}

    void Compare(const JsonNode& recorded, const JsonNode& now, const std::string& path, std::vector<Divergence>& out) const;

private:
    std::function<bool(const std::string& path)> m_aside;
};
