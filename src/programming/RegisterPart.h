#pragma once
#include <optional>

#include "framework/Dialog.h"
#include "framework/SwitchedGroup.h"
#include "programming/RegisterAndCashier.h"

// The part of a programming form that sends the cash register number and the cashier with
// the command: a switched group box with two fields.
class CRegisterPart {
public:
    struct Ids {
        int check;
        int group;
        int registerNo;
        int registerNoLabel;
        int cashier;
        int cashierLabel;
    };

    void Attach(const fw::CDialog& dialog, const Ids& ids);
    void Follow() const { m_switch.Follow(); }
    // The sample register and cashier, switched on.
    void SetDefaults() const;
    // Empty while the part is switched off.
    std::optional<RegisterAndCashier> Read() const;

private:
    fw::CSwitchedGroup m_switch;
    fw::CControl m_edRegisterNo;
    fw::CControl m_edCashier;
};
