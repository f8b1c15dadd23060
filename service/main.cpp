// The local service: answers the game's requests from a seeded SQLite database.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::fputs("pintavo-service: not built yet\n", stderr);
    return 1;
}
