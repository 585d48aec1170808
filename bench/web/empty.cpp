// The floor of the page's start: a WebAssembly module that does nothing.
int main() { return 0; }
