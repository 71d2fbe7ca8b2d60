#pragma once

#include "platform/base/Value.h"
#include "server/Master.h"
#include "server/Storage.h"

#include <span>
#include <stdexcept>

namespace server {

using platform::Value;

/// Ends a call with `result` false and undoes all that it did. The player is shown its text.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// For what no correct client sends.
constexpr const char* BAD_REQUEST = "リクエストが正しくありません。";

inline void require(bool condition, const char* refusal) {
    if (!condition) {
        throw Refusal(refusal);
    }
}

/// The row of a master table that a client has named.
template <class Row>
const Row& known(const std::map<int, Row>& table, int id) {
    require(table.contains(id), BAD_REQUEST);
    return table.at(id);
}

/// What follows guid and token in a call, counted from 0. Reading one of the wrong type or range refuses the call.
class Parameters {
public:
    explicit Parameters(const Value& arguments);

    bool isSet(int place) const { return !values[place].isNone(); }
    int number(int place, int least = 0, int most = INT32_MAX) const;
    bool flag(int place) const;
    std::string text(int place) const;
    /// A text such as "[1,5,12]". None and the empty text give no ids.
    std::vector<int> ids(int place, size_t most) const;

    const Value& get_values() const { return values; }

private:
    Value values = Value::list();
};

/// One call of one player. Whatever is changed in `player` is saved if the call is not refused.
struct Call {
    const Master& master;
    Storage& storage;
    Random& random;
    Time now;
    Player& player;
    const Parameters& parameters;

    /// Another player, whom the client has named. A change to it has to be saved.
    Player other(int id) const;
    /// The stay on Earth that the call needs.
    Trip& trip() const;
};

struct Method {
    std::string_view name;
    /// Gives the answer's own fields.
    Value (*run)(Call& call);
};

} // namespace server
