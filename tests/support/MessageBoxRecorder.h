#pragma once
#include <windows.h>

#include <string>
#include <vector>

// While it lives, every message box of the program is recorded and answered with OK.
class MessageBoxRecorder {
public:
    struct Box {
        HWND owner;
        std::wstring text;
        std::wstring caption;
        UINT type;
    };

    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<Box>& Boxes() const;
    std::vector<std::wstring> Texts() const;
    void Clear();
};
