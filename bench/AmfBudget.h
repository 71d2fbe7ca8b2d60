#pragma once

namespace bench {

class Report;

/// Decoding and freeing a 1 MB table answer, against nlohmann/json on the same data.
void measureAmf(Report& report);

} // namespace bench
