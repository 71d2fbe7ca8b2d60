/*
 * Finds the handler for a method name by searching each service's table in turn; the result points
 * into that table, and the first match wins.
 */
#include "server/services/Services.h"

namespace server {

const Method* findMethod(std::string_view name) {
    for (const auto service : {loginService, homeService, stageService, laboService, questService, shopService,
                               friendService, optionService, tutorialService}) {
        for (const Method& method : service()) {
            if (method.name == name) {
                return &method;
            }
        }
    }
    return nullptr;
}

} // namespace server
