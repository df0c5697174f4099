#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "device/DeviceRecords.h"

// A deposit as the operator typed it.
struct Deposit {
    std::wstring amount;
    struct Item {
        std::wstring number;
        std::wstring quantity;
    };
    std::optional<Item> item;   // the optional number and quantity
};

// The record the four deposit functions read, with the texts it points to; all of it stays in
// place until the next Build.
class CDepositRecord {
public:
    CDepositRecord() = default;
    CDepositRecord(const CDepositRecord&) = delete;
    CDepositRecord& operator=(const CDepositRecord&) = delete;

    LBDEP_PARAMS& Build(const Deposit& deposit);
    // The word that directly follows the record: 1 while the number and quantity are sent.
    std::int32_t OptionalFields() const noexcept { return m_record.optionalFields; }

private:
#pragma pack(push, 1)
    // The record and the word after it, as the library may read them.
    struct Storage {
        LBDEP_PARAMS params;
        std::int32_t optionalFields;
    };
#pragma pack(pop)

    Storage m_record{};
    std::string m_amount;
    std::string m_number;
    std::string m_quantity;
};
