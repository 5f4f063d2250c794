// Entry point; replaced by the real command line and game start.
int main() { return 0; }
