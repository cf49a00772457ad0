// main.cpp: entry point of the sinkhole executable.
int main() { return 0; }
