// The tables of the service's database.
#pragma once

namespace service {

class Database;

// Creates every table that does not exist yet.
void createSchema(Database& database);

}  // namespace service
