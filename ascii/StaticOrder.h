// The order of the library's static objects across its files. C++ orders
// their construction only within one file (and destroys them in the reverse
// order), so a static object that must exist before the application object
// starts and outlive its shut-down carries this mark, wherever it is defined:
// marked objects are created before every unmarked one, the application
// object among them, and destroyed after them.
#pragma once

#define WELLPORT_CREATED_BEFORE_THE_APP __attribute__((init_priority(1000)))
