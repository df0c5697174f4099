/*
 * Joins only the parts that are present, so an argument without a record gets no leading dot.
 */
#include "FieldPath.h"

std::string FieldPath::Text() const {
    std::string text(record);
    if (!text.empty() && !name.empty()) text += '.';
    text += name;
    if (index != kNoIndex) {
        text += '[';
        text += std::to_string(index);
        text += ']';
    }
    if (!part.empty()) text.append(".").append(part);
    return text;
}
