#pragma once

namespace game {

/// How far a quest has come.
enum class QuestStatus { Offer, Order, Complete, Cancel };

} // namespace game
