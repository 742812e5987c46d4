// Linked only into sanitized programs. The graphics drivers are unloaded before the leak check runs, which then takes
// all that their statics held for leaks, and cannot name the module for a suppression. So nothing is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
