#pragma once
#include <windows.h>

#include <functional>

// Answers the modal dialogs that the code under test opens, in order, from inside their own
// modal loop. A modal dialog with no answer left is cancelled and counted as unexpected.
class ModalAnswerer {
public:
    using Answer = std::function<void(HWND dialog)>;

    ModalAnswerer();
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    void Then(Answer answer);
    // Forgets the answers and the counts.
    void Reset();
    int Answered() const;
    int Unexpected() const;
    int Pending() const;

    // Ready-made answers for the connection settings dialog.
    static Answer ChooseSettings(int portIndex, int baudIndex);
    static Answer Cancel();
    static Answer PressOk();
};
