#include "TextCodec.h"

#include "device/Utf8ToCp1250.h"

bool Cp1250FromUtf8(std::string_view utf8, char* cp1250, std::size_t& length, std::string& error) {
    const Cp1250Conversion converted = Utf8ToCp1250(utf8, cp1250);
    switch (converted.outcome) {
    case Cp1250Conversion::Outcome::kDone: length = converted.length; return true;
    case Cp1250Conversion::Outcome::kZero: error = "holds a zero character, which would end the text there"; return false;
    case Cp1250Conversion::Outcome::kNotUtf8: error = "is not valid UTF-8"; return false;
    case Cp1250Conversion::Outcome::kNoForm:
        error = "holds \"" + std::string(converted.offending) + "\", which Windows-1250 cannot hold";
        return false;
    }
    return false;
}
