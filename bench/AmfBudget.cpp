/*
 * Builds a table answer, encodes it as an AMF packet and writes the same rows as JSON text, then
 * races the two decoders. The AMF packet alone decides when the answer is big enough; the JSON
 * text is whatever size those rows give. What gets reported is the ratio of the two median times,
 * not milliseconds.
 */
#include "AmfBudget.h"

#include "Budget.h"
#include "platform/amf/Packet.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bench {

namespace {

using namespace platform;

constexpr size_t ANSWER_BYTES = 1'000'000;
constexpr int ROUNDS = 41;

/// Like a row of the item master: numbers, some of them as text, a name and a description of its own, a short list.
Value row(int index) {
    const std::string number = std::to_string(index);
    // Index 13, for example, gives category "1" and salePrice "91" as text, but rarity 3 and
    // buyPrice 390 as numbers.
    return Value::record({
        {"id", 10000 + index},
        {"name", "星のかけら" + number},
        {"description", "遠い星から落ちてきた、ふしぎに光る石。その" + number},
        {"category", std::to_string(index % 12)},
        {"rarity", index % 5},
        {"buyPrice", 30 * index},
        {"salePrice", std::to_string(7 * index)},
        {"rate", index / 64.0},
        {"released", index % 3 != 0},
        {"note", nullptr},
        {"updated", 1'700'000'000 + index},
        {"materials", Value::list({index + 1, index + 2, index + 3})},
    });
}

} // namespace

void measureAmf(Report& report) {
    Value answer = Value::record({{"result", true}});
    Bytes packet;
    while (packet.size() < ANSWER_BYTES) {
        // The size is known only after encoding everything, so rows come a hundred at a time, and
        // the packet overshoots by at most the last hundred.
        for (int i = 0; i < 100; ++i) {
            Value next = row(answer["rows"].size());
            answer.edit("rows").push(std::move(next));
        }
        packet = amf::Packet{.messages = {amf::Message::resultOf({.response = "/1"}, answer)}}.encode();
    }
    const std::string text = json::write(answer);

    const auto expectAllRows = [&](size_t rows) {
        if (rows != answer["rows"].items().size()) {
            throw std::logic_error("A decoder lost rows.");
        }
    };
    // Each decoded result is a temporary, so freeing it falls within the time measured.
    const std::vector<double> times =
        race(ROUNDS, {[&] { expectAllRows(amf::Packet::decode(packet).messages.at(0).body["rows"].size()); },
                      [&] { expectAllRows(nlohmann::json::parse(text)["rows"].size()); }});
    report.add("decode a 1 MB answer, against JSON", times[0] / times[1], 0.33, "x");
}

} // namespace bench
