// What the window shows when it is closed, for the next start: the page, the chosen
// application, the catalogue's search, order and show-Apple box. The last analysis with the
// user's unchecked items is kept beside it ("LastAnalysis"); this is the rest of the view.
//
// Kept in the user's preferences list under "Session". A missing or damaged entry reads as the
// default view (Step 1, nothing chosen, no search, by name); nothing in it is trusted to name
// an application that still exists: the window looks each path up in the catalogue.
#pragma once

#include <string>

namespace vendrel::ui {

struct WindowSession {
    std::string page;          // "Step_1", "Step_2" or "History"; "" for the default
    std::string selectedPath;  // the chosen application's install path, "" for none
    std::string search;        // the catalogue's search text
    int sortOrder = 0;         // the catalogue's order, as the sort box lists them
    bool showApple = false;    // Apple's own applications listed

    static WindowSession load();
    // False when the preferences list could not be written.
    bool save() const;
};

}  // namespace vendrel::ui
