/*
 * Picks the database by the address's prefix: SQLite gets only the file name after "sqlite:",
 * PostgreSQL the whole address, and anything else is logged and gives null.
 */
#include "board/Store.h"

#include <cstdio>

#include "board/PostgresStore.h"
#include "board/SqliteStore.h"

std::unique_ptr<Store> Store::open(const std::string& address)
{
    if (address.rfind("sqlite:", 0) == 0) return SqliteStore::open(address.substr(7));
    if (address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0)
        return PostgresStore::open(address);
    std::fprintf(stderr, "store: '%s' is neither sqlite:FILE nor postgresql://...\n", address.c_str());
    return nullptr;
}
