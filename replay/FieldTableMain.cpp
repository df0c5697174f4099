// replay_field_table: prints the README's table of arguments, fields and defaults; with
// --check FILE exits 1 when FILE's table is not the one generated, with --write FILE puts it there.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FieldTable.h"

int main(int argc, char** argv) {
    if (argc == 1) {
        const std::string table = CFieldTable::Markdown();
        std::fwrite(table.data(), 1, table.size(), stdout);
        return 0;
    }
    if (argc != 3 || (std::strcmp(argv[1], "--check") != 0 && std::strcmp(argv[1], "--write") != 0)) {
        std::fputs("Usage: replay_field_table [--check FILE | --write FILE]\n", stderr);
        return 2;
    }
    std::ifstream in(std::filesystem::path(argv[2]), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const std::string replaced = CFieldTable::Replaced(text);
    if (replaced.empty()) {
        std::fprintf(stderr, "%s has no generated table between its markers\n", argv[2]);
        return 2;
    }
    if (std::strcmp(argv[1], "--write") == 0) {
        std::ofstream(std::filesystem::path(argv[2]), std::ios::binary | std::ios::trunc) << replaced;
        return 0;
    }
    if (replaced == text) return 0;
    std::fprintf(stderr, "The table of %s is not the one the field lists give: run replay_field_table --write on it.\n", argv[2]);
    return 1;
}
