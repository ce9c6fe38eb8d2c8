// Two small libraries for the library checks: one built plainly, the other (with
// NEEDS_DEPENDENCY) linked against the first and built without a search path to it, so
// that the loader cannot find its dependency.
#ifdef NEEDS_DEPENDENCY
int vexilFixtureDependency();
int vexilFixtureNeedsDependency() {
    return vexilFixtureDependency() + 1;
}
#else
int vexilFixtureDependency() {
    return 41;
}
#endif
