// The start-up anchor of bench/end_to_end.py: a program of this build that starts and exits.
// It calls nothing of the C++ runtime, so the linker leaves libstdc++ out and it maps the C
// library alone: the floor of any process here. A C++ program that merely loads its runtime
// (libstdc++, libm, libgcc_s) already takes about 1.5 times as long on this machine.
int main() {
    return 0;
}
