// The program's entry point; start-up itself is the application object's.
int main() { return 0; }
