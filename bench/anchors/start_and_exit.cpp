// The start-up anchor of bench/end_to_end.py: a C++ program of this build that starts, with
// the C++ runtime loaded like every program here, and exits.
int main() {
    return 0;
}
