/*
 * Carries a component's requests to its object and scene. Enabling and disabling run the matching
 * hooks through the scene, and sequences go to the scene's runner with this component as their
 * owner. enableCalled_ pairs the hooks, so OnDisable runs here only after an enable has been
 * recorded.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fmt/format.h>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object only the flag changes; GameObject::RefreshActive reads it on the next
    // activation.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (value && !enableCalled_) {
        scene().Enable(*this);
    } else if (!value && enableCalled_) {
        // Cleared before the hook, so a hook that deactivates the object does not get OnDisable a
        // second time.
        enableCalled_ = false;
        scene().Invoke(*this, &Component::OnDisable, "OnDisable");
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && alive() && gameObject_ && gameObject_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !alive()) {
        Log::Warning(fmt::format("{} > StartSequence > the object '{}' is inactive; the sequence was not started",
                                 typeName(), gameObject_ ? gameObject_->name() : std::string("?")));
        return {};
    }
    return scene().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(const SequenceHandle& handle) {
    SequenceHandle copy = handle;
    copy.Stop();
}

void Component::StopAllSequences() { scene().sequences().StopOwnedBy(*this); }

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // "game::Door" becomes "Door"; a name without "::" stays whole.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

}  // namespace engine
