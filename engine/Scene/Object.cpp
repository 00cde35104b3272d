/*
 * Counts the objects in memory and ends an object's work and kept subscriptions when it is doomed.
 */
#include "engine/Scene/Object.h"

#include "engine/Base/Log.h"
#include "engine/Base/Names.h"

namespace Engine {
namespace {

std::size_t objectsInMemory = 0;

} // namespace

Object::Object() {
    ++objectsInMemory;
}

Object::~Object() {
    --objectsInMemory;
}

CancellationToken Object::DestroyToken() {
    if (!destruction)
        destruction.emplace();
    // `Doom` can't cancel a source that didn't exist yet, so a token first asked for afterwards is
    // cancelled here.
    if (isDoomed)
        destruction->Cancel();
    return destruction->Token();
}

void Object::Keep(Subscription subscription) {
    if (!isDoomed)
        kept.Add(std::move(subscription));
}

std::size_t Object::CountInMemory() {
    return objectsInMemory;
}

void Object::Doom() {
    // Set first, because cancelled work may call back and ask for the token or offer another
    // subscription to keep.
    isDoomed = true;
    if (destruction)
        Log::Guarded([this] { destruction->Cancel(); });
    kept.Dispose();
}

MissingReferenceError::MissingReferenceError(const std::type_info& type, std::source_location origin)
    : InvalidOperationError(fmt::format("The {} is not set or has been destroyed.", TypeName(type)), origin) {}

} // namespace Engine
