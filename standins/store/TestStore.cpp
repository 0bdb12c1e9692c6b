/*
 * Carries a purchase from a request through a dialog to the listener, with a ledger on disk as its
 * memory. InitiatePurchase opens the dialog, Confirm writes an open transaction and then delivers
 * it, and the transaction is closed when the listener completes it or confirms it later.
 * Initialize has to come first, since it sets the listener that every outcome is reported to.
 * Failures, deliveries and restorations are deferred through Later, so they do not run inside the
 * game's own call.
 */
#include "standins/store/TestStore.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Format.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Service.h"
#include "standins/Remote.h"

#include <nlohmann/json.hpp>

namespace Standins {

using namespace RozuVeviviv;
using nlohmann::json;

namespace {

Engine::Path LedgerFile() {
    return Engine::Service<Engine::DataFolders>().Persistent / "test-store.json";
}

// The payload and the order inside it are JSON texts held as strings, so a reader has to parse
// three times to reach the order. The same product and transaction give the same text, which
// ConfirmPendingPurchase relies on.
std::string Receipt(const std::string& productId, int transaction) {
    const json order{{"productId", productId}, {"orderId", transaction}};
    const json payload{{"json", order.dump()}, {"signature", "unsigned-test-purchase"}};
    return json{{"Store", "TestStore"}, {"TransactionID", std::to_string(transaction)}, {"Payload", payload.dump()}}
        .dump();
}

}  // namespace

TestStore::Ledger TestStore::Ledger::Read() {
    try {
        if (Engine::Files().Exists(LedgerFile())) {
            const json stored = json::parse(Engine::Files().ReadAllText(LedgerFile()));
            // A missing key or a value of the wrong type throws a json::exception just as bad
            // syntax does. A FileError is left to ReadLedger, because an unreadable file taken for
            // an empty one could be written over by the next purchase.
            return {stored.at("lastTransaction"), stored.at("open"), stored.at("owned")};
        }
    } catch (const json::exception& error) {
        Engine::Log::Error(fmt::format("the test store's file is damaged: {}", error.what()));
    }
    return {};
}

bool TestStore::Ledger::Write() const {
    try {
        const json stored{{"lastTransaction", lastTransaction}, {"open", open}, {"owned", owned}};
        Engine::Files().Replace(LedgerFile(), stored.dump(2));
        return true;
    } catch (const Engine::FileError& error) {
        Engine::Log::Error(error.what());
        return false;
    }
}

void TestStore::Initialize(Engine::Ref<IStoreListener> listener, std::vector<ProductDefinition> products) {
    m_listener = std::move(listener);
    Later(*this, [this, products = std::move(products)] {
        if (!IsOnline() || !ReadLedger())
            return m_listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        m_products.clear();
        for (const ProductDefinition& definition : products)
            m_products.push_back(std::make_shared<const Product>(DescribeProduct(definition)));
        // The listener gets its controller before any delivery, as it may need it to confirm a
        // purchase.
        m_listener->OnInitialized(Engine::Ref(this), Engine::Ref(this));
        // The loop runs over a copy, so the listener cannot disturb it by what it does to the
        // store during a delivery.
        for (const auto& product : std::vector(m_products))
            DeliverIfOpen(*product);
    });
}

bool TestStore::ReadLedger() {
    try {
        m_ledger = Ledger::Read();
        return true;
    } catch (const Engine::FileError& error) {
        Engine::Log::Error(error.what());
        return false;
    }
}

TestStore::Product TestStore::DescribeProduct(const ProductDefinition& definition) const {
    const auto found = listings.find(definition.id);
    if (found == listings.end())
        return {definition};
    const Listing& listing = found->second;
    const std::string price = Engine::Format("${0:N2}", listing.price);
    return {definition, true, listing.title, listing.description, listing.price, price};
}

std::shared_ptr<const TestStore::Product> TestStore::ProductWithID(const std::string& id) const {
    const auto found = std::ranges::find(m_products, id, [](const auto& product) { return product->definition.id; });
    return found != m_products.end() ? *found : nullptr;
}

void TestStore::InitiatePurchase(const Product& product) {
    // The dialog covers the game, so this can only be the second half of a double tap.
    if (m_inDialog)
        return;
    if (!IsOnline())
        return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    if (!product.availableToPurchase)
        return Fail(product, PurchaseFailureReason::ProductUnavailable);
    if (m_ledger.open.contains(product.definition.id))
        return Fail(product, PurchaseFailureReason::ExistingPurchasePending);

    // A copy is kept, because the caller's product need not live as long as the dialog.
    m_inDialog = product;
    productLabel->text = product.localizedTitle;
    if (productTitle) {
        const auto found = listings.find(product.definition.id);
        productTitle->LocalizationKey = found != listings.end() ? found->second.titleKey : "";
    }
    // Owning a product does not prevent another purchase: the dialog shows the note in place of
    // the price, and Confirm still works.
    const bool owned = m_ledger.owned.contains(product.definition.id);
    priceLabel->text = product.localizedPriceString;
    priceLabel->GetSceneObject().SetActive(!owned);
    if (ownedNote)
        ownedNote->SetActive(owned);
    dialog->SetActive(true);
}

// Emptying m_inDialog is what lets the next purchase begin. A second tap on a button finds it
// empty, and its caller then does nothing.
std::optional<TestStore::Product> TestStore::CloseDialog() {
    dialog->SetActive(false);
    return std::exchange(m_inDialog, std::nullopt);
}

void TestStore::Confirm() {
    const std::optional<Product> product = CloseDialog();
    if (!product)
        return;
    // The transaction is on disk before the delivery is scheduled. If the game ends in between,
    // the next initialisation finds it open and delivers it.
    if (IsOnline() && OpenTransaction(*product))
        Later(*this, [this, product] { DeliverIfOpen(*product); });
    else
        Fail(*product, PurchaseFailureReason::PurchasingUnavailable);
}

void TestStore::Refuse(PurchaseFailureReason reason) {
    if (const std::optional<Product> product = CloseDialog())
        Fail(*product, reason);
}

void TestStore::Fail(const Product& product, PurchaseFailureReason reason) {
    Later(*this, [=, this] { m_listener->OnPurchaseFailed(product, reason); });
}

bool TestStore::OpenTransaction(const Product& product) {
    // The change is made on a copy and adopted only once it is written. If the last transaction
    // was 7, the file gets 8; should the write fail, memory stays at 7 and nothing is open.
    Ledger changed = m_ledger;
    changed.open[product.definition.id] = ++changed.lastTransaction;
    if (product.definition.type == StoreProductType::NonConsumable)
        changed.owned.insert(product.definition.id);
    if (!changed.Write())
        return false;
    m_ledger = std::move(changed);
    return true;
}

// The product is taken by value because the receipt is added to it. The listener may confirm the
// purchase during ProcessPurchase, which removes the entry found here, so the iterator is not used
// after that call; closing by identifier a second time erases nothing.
void TestStore::DeliverIfOpen(Product product) {
    const auto transaction = m_ledger.open.find(product.definition.id);
    if (transaction == m_ledger.open.end())
        return;
    product.receipt = Receipt(product.definition.id, transaction->second);
    if (m_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        CloseTransaction(product.definition.id);
}

void TestStore::ConfirmPendingPurchase(const Product& product) {
    // Comparing receipts ties the confirmation to one transaction: a receipt for transaction 7
    // does not close transaction 8 of the same product.
    const auto transaction = m_ledger.open.find(product.definition.id);
    if (transaction != m_ledger.open.end() && Receipt(product.definition.id, transaction->second) == product.receipt)
        CloseTransaction(product.definition.id);
}

void TestStore::CloseTransaction(const std::string& productId) {
    m_ledger.open.erase(productId);
    // If this write fails, the file still lists the transaction as open, and it is delivered again
    // after the next start.
    m_ledger.Write();
}

void TestStore::RestoreTransactions(std::function<void(bool)> completed) {
    Later(*this, [this, completed = std::move(completed)] {
        // Each owned product gets a new transaction and takes the same path as a purchase. All
        // deliveries are made before the completion is reported.
        for (const auto& product : std::vector(m_products))
            if (IsOnline() && m_ledger.owned.contains(product->definition.id) && OpenTransaction(*product))
                DeliverIfOpen(*product);
        completed(IsOnline());
    });
}

}  // namespace Standins
