#include <windows.h>

#include "app/DemoApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    CDemoApp app;
    return app.Run();
}
