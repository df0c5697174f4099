#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "device/TextCompare.h"
#include "framework/ComboBox.h"

// A kind as its combo box lists it, and the code it stands for.
template <class Code>
struct KindName {
    const wchar_t* text;
    Code code;
};

// The kinds that a combo box offers, in list order, with their codes. The box is editable: any
// other text the operator types stands for the catalogue's `other` code.
template <class Code>
class CKindCatalogue {
public:
    template <std::size_t N>
    constexpr CKindCatalogue(const KindName<Code> (&kinds)[N], Code other) noexcept : m_kinds(kinds), m_other(other) {}

    // Case ignored, Polish letters included.
    Code CodeOf(std::wstring_view text) const {
        for (const KindName<Code>& kind : m_kinds)
            if (EqualIgnoringCase(text, kind.text)) return kind.code;
        return m_other;
    }

    void FillComboBox(const fw::CComboBox& box) const {
        for (const KindName<Code>& kind : m_kinds) box.AddString(kind.text);
    }

private:
    std::span<const KindName<Code>> m_kinds;
    Code m_other;
};
