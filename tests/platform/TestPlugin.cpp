// A tiny shared library for the Library tests.
extern "C" __attribute__((visibility("default"))) int vexil_test_answer(int x) {
    return x * 2;
}
