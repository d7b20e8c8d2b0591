// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// Raw-data resources carried inside the program (the stored window
// descriptions), looked up by name.
#pragma once

#include <optional>
#include <string_view>

namespace toolkit {

// The bytes of the raw-data resource `name`, or nothing if the program carries
// none of that name: first those registered in the program's table, then those
// the widget set finds in the program file.
std::optional<std::string_view> FindRawDataResource(std::string_view name);

// Adds a resource to the program's table (generated code does this at start).
void RegisterRawDataResource(std::string_view name, std::string_view data);

}  // namespace toolkit
