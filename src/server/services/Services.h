#pragma once

#include "server/Call.h"

namespace server {

constexpr std::string_view LOGIN = "AMFLoginService.login";

/// The method of that full name, or null.
const Method* findMethod(std::string_view name);

std::span<const Method> loginService();
std::span<const Method> homeService();
std::span<const Method> stageService();
std::span<const Method> laboService();
std::span<const Method> questService();
std::span<const Method> shopService();
std::span<const Method> friendService();
std::span<const Method> optionService();
std::span<const Method> tutorialService();

/// The home service's answer with the master data, in the client's tables.
Value getMasterDB(Call& call);

} // namespace server
