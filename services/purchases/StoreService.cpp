/*
 * Reads the transaction's id out of a receipt, which is JSON text.
 */
#include "services/purchases/StoreService.h"

#include <nlohmann/json.hpp>

namespace RozuVeviviv {

std::string StoreProductInfo::TransactionID() const {
    // The `false` turns exceptions off: text that does not parse gives a discarded value, in which
    // `find` finds nothing, so the id is empty.
    const nlohmann::json parsed = nlohmann::json::parse(receipt, nullptr, false);
    const auto transaction = parsed.find("TransactionID");
    return transaction != parsed.end() && transaction->is_string() ? transaction->get<std::string>() : "";
}

}  // namespace RozuVeviviv
