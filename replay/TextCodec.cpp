/*
 * Words the reason for a failed conversion as a phrase without a subject, quoting the character
 * that has no form; a finished conversion gives an empty text.
 */
#include "TextCodec.h"

std::string Cp1250Refusal(const Cp1250Conversion& conversion) {
    switch (conversion.outcome) {
    case Cp1250Conversion::Outcome::kZero: return "holds a zero character, which would end the text there";
    case Cp1250Conversion::Outcome::kNotUtf8: return "is not valid UTF-8";
    case Cp1250Conversion::Outcome::kNoForm:
        return "holds \"" + std::string(conversion.offending) + "\", which Windows-1250 cannot hold";
    case Cp1250Conversion::Outcome::kDone: break;
    }
    return {};
}
