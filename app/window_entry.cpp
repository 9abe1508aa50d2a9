// The entry point of libvendrel_window.so, the desktop window as a library that the
// executable loads only when started without a command (app/main.cpp). The library holds the
// windows and the toolkit; the application's logic it calls is the executable's own.
#include "app/ui/desktop_app.h"

extern "C" __attribute__((visibility("default"))) int vendrel_window_main(int argc, char** argv) {
    return vendrel::ui::runDesktop(argc, argv);
}
