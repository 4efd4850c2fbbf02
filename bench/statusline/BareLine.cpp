// The floor the tool is measured against: read standard input, print one line.
#include <cstdio>
#include <unistd.h>

int main()
{
    char chunk[65536];
    size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0)
            break;
        total += size_t(n);
    }
    std::printf("read %zu bytes\n", total);
    return 0;
}
