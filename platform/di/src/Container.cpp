/*
 * Turns a list of recorded bindings into live objects, runs their life-cycle hooks, and releases
 * them newest first. A container goes from Binding, with an optional stop at Validated, through
 * Building to Built; a failed check or build ends in Failed, which can still be disposed.
 * PrepareSlots assigns slots and fills the index by contract and id; Validate then walks the
 * declared requests with CheckSlot, while Build makes the objects with Obtain, and both pass along
 * a stack of frames that supplies the class chain for errors. Lookups climb from a container
 * through its parents, and the container holding the binding makes the object. Ticks run from
 * lists shared with two loop handlers until Dispose switches them off.
 */
#include "platform/di/Container.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

namespace platform::di {

namespace {

// Id 0 gives "Name (id 0)" and no id gives plain "Name", so the two read differently in an error.
std::string Describe(std::string_view contract, std::optional<int> id) {
    std::string text(contract);
    if (id) text += " (id " + std::to_string(*id) + ")";
    return text;
}

// The id is added once, after the last contract, because it belongs to the whole binding: two
// contracts with id 3 read "A, B (id 3)".
std::string DescribeContracts(const detail::Binding& binding) {
    std::string text;
    for (const auto& c : binding.contracts) {
        if (!text.empty()) text += ", ";
        text += c.name;
    }
    if (binding.id) text += " (id " + std::to_string(*binding.id) + ")";
    return text;
}

// The classes being built, outermost first.
std::vector<std::string> ChainOf(const detail::Frame& frame) {
    std::vector<std::string> chain;
    for (const detail::Frame* f = &frame; f != nullptr; f = f->outer) {
        // The outermost request has no class name and is left out, so a chain can be empty.
        if (!f->building.empty()) chain.emplace_back(f->building);
    }
    // Frames link from the innermost class outwards, so the collected names have to be turned
    // round.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& p : parts) {
        if (!text.empty()) text += " -> ";
        text += p;
    }
    return text;
}

}  // namespace

// Shared with the loop's handlers, so a handler that runs while the container goes away (a tick
// that ends its own scene) finds the list switched off instead of a dead container.
struct Container::TickState {
    bool active = true;
    // The name beside each pointer is used when an exception from its tick is reported.
    std::vector<std::pair<ITickable*, std::string_view>> ticks;
    std::vector<std::pair<ILateTickable*, std::string_view>> lateTicks;
};

// ---- binding edits

namespace detail {

// The reference points into a vector that a later AddBinding may reallocate; keep the index
// between edits, not the reference.
Binding& EditBinding(Container& container, std::size_t index) {
    if (container._state == Container::State::Validated)
        throw BindingError("binding changed after the container was validated");
    if (container._state != Container::State::Binding)
        throw BindingError("binding changed after the container was built");
    return container._bindings[index];
}

void SetId(Binding& binding, int id) {
    // A second id is refused even when it equals the first.
    if (binding.id) throw BindingError("binding for " + DescribeContracts(binding) + " given a second id");
    binding.id = id;
}

void SetTypeSource(Binding& binding, TypeKey implKey, std::string_view implName, Factory factory,
                   RequestList requests, LifecycleOf lifecycle, const std::vector<Upcast>& casts) {
    // The source can be set once. Lifetime and creation mode are not touched here, so for a class
    // they may be given before or after the source.
    if (binding.source != Source::None)
        throw BindingError("binding for " + DescribeContracts(binding) + " given a second source");
    binding.source = Source::Type;
    binding.implKey = implKey;
    binding.implName = implName;
    binding.factory = factory;
    binding.requests = requests;
    binding.lifecycle = lifecycle;
    // casts[i] belongs to contracts[i], so casts must not be longer than contracts. A base can sit
    // at a different address than its object, which is why each contract needs its own cast from
    // the untyped pointer.
    for (std::size_t i = 0; i < casts.size(); ++i)
        binding.contracts[i].cast = casts[i];
}

void SetInstanceSource(Binding& binding, std::shared_ptr<void> instance, TypeKey implKey,
                       std::string_view implName, const std::vector<Upcast>& casts) {
    if (binding.source != Source::None)
        throw BindingError("binding for " + DescribeContracts(binding) + " given a second source");
    // Catches a lifetime or Lazy given before the instance; SetLifetime and SetLazy catch the
    // opposite order.
    if (binding.lifetimeGiven)
        throw BindingError("binding for " + DescribeContracts(binding) +
                           " is an instance: it has no lifetime or creation mode");
    // No factory, request list or life-cycle function is set: the container hands the instance out
    // but does not call its hooks.
    binding.source = Source::Instance;
    binding.instance = std::move(instance);
    binding.implKey = implKey;
    binding.implName = implName;
    for (std::size_t i = 0; i < casts.size(); ++i)
        binding.contracts[i].cast = casts[i];
}

void SetLifetime(Binding& binding, Lifetime lifetime) {
    if (binding.source == Source::Instance)
        throw BindingError("binding for " + DescribeContracts(binding) +
                           " is an instance: it has no lifetime");
    binding.lifetime = lifetime;
    // Remembered separately from the value, since Single is also the default and could not show
    // that the installer asked for it.
    binding.lifetimeGiven = true;
}

void SetLazy(Binding& binding) {
    if (binding.source == Source::Instance)
        throw BindingError("binding for " + DescribeContracts(binding) +
                           " is an instance: it has no creation mode");
    // Build and Validate no longer start from this binding, but it is still made or checked when
    // another class asks for it.
    binding.eager = false;
    binding.lifetimeGiven = true;
}

}  // namespace detail

// ---- construction and destruction

Container::Container(loop::MainLoop& loop) : _loop(&loop) {}

Container::Container(Container& parent) : _loop(parent._loop), _parent(&parent) {
    // Checked before the child enters the parent's list: a constructor that throws runs no
    // destructor, so nothing would take the pointer out again.
    if (parent._state == State::Disposed || parent._state == State::Failed)
        throw ContainerError("child of a container that is disposed or failed");
    // The link runs both ways: a child's Dispose removes it from this list, and the parent's
    // Dispose ends the child and clears its _parent.
    parent._children.push_back(this);
}

Container::~Container() {
    Dispose();
}

std::size_t Container::LookupKeyHash::operator()(const LookupKey& k) const noexcept {
    const std::size_t h = std::hash<const void*>()(k.type);
    // The flag keeps "no id" apart from id 0, which share the value 0 in the key. With an int hash
    // that returns its argument, no id gives 0, id 0 gives 1 and id 2 gives 63 before the
    // multiplication spreads the bits.
    return h ^ (std::hash<int>()(k.id) * 31u + (k.hasId ? 1u : 0u)) * 0x9e3779b97f4a7c15ull;
}

std::size_t Container::AddBinding(std::vector<detail::ContractEntry> contracts) {
    if (_state == State::Validated) throw BindingError("Bind after the container was validated");
    if (_state != State::Binding) throw BindingError("Bind after the container was built");
    detail::Binding binding;
    binding.contracts = std::move(contracts);
    _bindings.push_back(std::move(binding));
    // The index stays good while bindings are being added, because they are only appended.
    return _bindings.size() - 1;
}

// ---- completion

void Container::PrepareSlots() {
    std::unordered_map<detail::TypeKey, std::size_t> singles;  // class -> its one slot
    _slots.clear();
    _index.clear();  // a validated container prepares its slots a second time at Build
    _slots.reserve(_bindings.size());
    for (std::size_t b = 0; b < _bindings.size(); ++b) {
        auto& binding = _bindings[b];
        if (binding.source == detail::Source::None)
            throw BindingError("binding for " + DescribeContracts(binding) +
                               " has no source: give it To<Impl>() or FromInstance(...)");
        if (binding.source == detail::Source::Type && binding.lifetime == detail::Lifetime::Single) {
            // Single bindings of one class share a slot, and so one object; each Cached binding
            // gets its own. Bindings Single X, Cached X, Single X receive slots 0, 1 and 0.
            auto [it, added] = singles.try_emplace(binding.implKey, _slots.size());
            if (added) {
                Slot slot;
                // The first binding of the class represents the slot: its factory, request list
                // and name are the ones used later.
                slot.binding = b;
                _slots.push_back(std::move(slot));
            }
            binding.slot = it->second;
        } else {
            Slot slot;
            slot.binding = b;
            if (binding.source == detail::Source::Instance) {
                // Ready from the start with made left unset, so Obtain returns the instance at
                // once and Build skips it for Initialize and ticks.
                slot.state = Slot::State::Ready;
                slot.object = binding.instance;
            }
            binding.slot = _slots.size();
            _slots.push_back(std::move(slot));
        }
        for (std::size_t c = 0; c < binding.contracts.size(); ++c) {
            const LookupKey key{binding.contracts[c].key, binding.id.value_or(0), binding.id.has_value()};
            // Uniqueness holds within one container; a child may bind a contract its parent also
            // binds, and then hides the parent's binding. The same contract listed twice in one
            // binding also ends here.
            auto [it, added] = _index.try_emplace(key, Match{b, c});
            if (!added) {
                const auto& other = _bindings[it->second.binding];
                throw BindingError("Duplicate binding for " +
                                   Describe(binding.contracts[c].name, binding.id) + ": bound to " +
                                   std::string(other.implName) + " and to " + std::string(binding.implName));
            }
        }
    }
}

void Container::Validate() {
    switch (_state) {
        case State::Binding:
            break;
        case State::Validated:
            throw ContainerError("Validate called twice");
        case State::Building:
        case State::Built:
            throw ContainerError("Validate of a built container");
        case State::Failed:
            throw ContainerError("Validate of a container whose build failed");
        case State::Disposed:
            throw ContainerError("Validate of a disposed container");
    }
    // The walk climbs into the parent, whose index and slots must already be prepared.
    if (_parent != nullptr && !_parent->IsBuilt() && !_parent->IsValidated())
        throw ContainerError("Validate of a child before its parent is validated or built");
    try {
        PrepareSlots();
        const detail::Frame outermost{};
        for (const auto& binding : _bindings) {
            // A lazy binding is checked here only if something eager leads to it.
            if (binding.source == detail::Source::Type && binding.eager) CheckSlot(binding.slot, outermost);
        }
    } catch (...) {
        // Failed is final: a later Build or Validate throws.
        _state = State::Failed;
        throw;
    }
    _state = State::Validated;
}

// Searches in the same order as ResolveRaw and returns the container that answered, which
// CheckInjection compares with itself.
Container* Container::CheckRequest(const detail::Request& request, const detail::Frame& frame) {
    const LookupKey lookup{request.key, request.id.value_or(0), request.id.has_value()};
    for (Container* c = this; c != nullptr; c = c->_parent) {
        if (c->_state == State::Disposed) break;
        if (const Match* match = c->Find(lookup)) {
            // The walk goes on in the container that owns the binding, so a parent's class cannot
            // have its needs met by a child's bindings.
            c->CheckSlot(c->_bindings[match->binding].slot, frame);
            return c;
        }
    }
    ThrowMissing(request.name, request.id, frame);
}

// Walks what Obtain would build, marking the walk with the same Building state so that a class
// that needs itself is found as Obtain finds it; nothing is made.
void Container::CheckSlot(std::size_t slotIndex, const detail::Frame& frame) {
    Slot& slot = _slots[slotIndex];
    // Instances and objects already made need no walk, and a class shared by several others is
    // walked once.
    if (slot.state == Slot::State::Ready || slot.validated) return;
    const auto& binding = _bindings[slot.binding];
    if (slot.state == Slot::State::Building) ThrowCircular(binding.implName, frame);
    slot.state = Slot::State::Building;
    const detail::Frame inner{binding.implName, &frame, false};
    try {
        std::vector<detail::Request> requests;
        if (binding.requests != nullptr) binding.requests(requests);
        for (const auto& request : requests)
            CheckRequest(request, inner);
    } catch (...) {
        // Left at Building, the slot would look like a cycle to the next walk. It may belong to a
        // parent whose own state this failure does not change.
        slot.state = Slot::State::Empty;
        throw;
    }
    // Nothing was made, so the slot returns to Empty; the validated flag alone carries the result.
    slot.state = Slot::State::Empty;
    slot.validated = true;
}

void Container::CheckInjection(const void* object, std::string_view type,
                               const std::vector<detail::Request>& requests) {
    const detail::Frame frame{type, nullptr, true};
    ValidatedInjection record{object, type, {}};
    // Requests answered by a parent are checked but not recorded. A missing one throws before the
    // record is stored.
    for (const auto& request : requests)
        if (CheckRequest(request, frame) == this)
            record.ownAnswers.push_back(Describe(request.name, request.id));
    _validatedInjections.push_back(std::move(record));
}

void Container::Build() {
    switch (_state) {
        case State::Binding:
        case State::Validated:
            break;
        case State::Building:
        case State::Built:
            throw ContainerError("Build called twice");
        case State::Failed:
            throw ContainerError("Build of a container whose build failed");
        case State::Disposed:
            throw ContainerError("Build of a disposed container");
    }
    // Stricter than Validate: a validated parent has no objects to give yet.
    if (_parent != nullptr && !_parent->IsBuilt())
        throw ContainerError("Build of a child before its parent is built");

    // While the state is Building, Obtain makes objects without starting them, which leaves
    // Initialize and ticks to the loops below.
    _state = State::Building;
    _validatedInjections.clear();
    try {
        PrepareSlots();
        const detail::Frame outermost{};
        for (const auto& binding : _bindings) {
            if (binding.source == detail::Source::Type && binding.eager) Obtain(binding.slot, outermost);
        }
        // Initialize follows the order of the bindings, not of creation, once the eager objects
        // exist. If A is bound before B and takes B in its constructor, B is made first but A is
        // initialized first.
        for (const auto& binding : _bindings) {
            Slot& slot = _slots[binding.slot];
            // Lazy bindings nobody asked for have no object, and bindings that share a slot must
            // not initialize it twice.
            if (slot.made && slot.hooks.initializable != nullptr && !slot.initialized) {
                slot.initialized = true;
                slot.hooks.initializable->Initialize();
            }
        }
        // Ticks are registered after the Initialize calls, so an Initialize that throws leaves
        // this container without ticks.
        for (const auto& binding : _bindings) {
            Slot& slot = _slots[binding.slot];
            if (slot.made) RegisterTicks(slot, _bindings[slot.binding].implName);
        }
    } catch (...) {
        // Objects made before the failure stay in _created, and Dispose still runs their hooks and
        // releases them, even those not yet initialized.
        _state = State::Failed;
        throw;
    }
    _state = State::Built;
}

// ---- resolution

void Container::RequireBuilt(std::string_view operation, std::string_view what) const {
    if (_state == State::Built) return;
    const std::string subject = std::string(operation) + " of " + std::string(what);
    switch (_state) {
        case State::Disposed:
            throw ContainerError(subject + " on a disposed container");
        case State::Failed:
            throw ContainerError(subject + " on a container whose build failed");
        // Covers Building too, so a container still initializing its objects counts as not built.
        default:
            throw ContainerError(subject + " before the container is built");
    }
}

// Looks in this container alone and returns null when it has no such binding; the callers climb to
// the parents.
const Container::Match* Container::Find(const LookupKey& key) const {
    const auto it = _index.find(key);
    return it == _index.end() ? nullptr : &it->second;
}

void* Container::ResolveRaw(detail::TypeKey key, std::string_view name, std::optional<int> id,
                            const detail::Frame& frame) {
    const LookupKey lookup{key, id.value_or(0), id.has_value()};
    for (Container* c = this; c != nullptr; c = c->_parent) {
        // Dispose sets the state before it runs any hook, so a lookup that reaches a container
        // being disposed ends as missing although its index may still be filled.
        if (c->_state == State::Disposed) break;
        if (const Match* match = c->Find(lookup)) {
            const auto& binding = c->_bindings[match->binding];
            void* concrete = c->Obtain(binding.slot, frame);
            // The untyped result points at the contract, not the concrete object, so it may be
            // cast back to that contract type only.
            return binding.contracts[match->contract].cast(concrete);
        }
    }
    ThrowMissing(name, id, frame);
}

void* Container::Obtain(std::size_t slotIndex, const detail::Frame& frame) {
    // Slots are added only in PrepareSlots, so this reference survives the nested Obtain calls
    // made by the factory.
    Slot& slot = _slots[slotIndex];
    if (slot.state == Slot::State::Ready) return slot.object.get();
    const auto& binding = _bindings[slot.binding];
    if (slot.state == Slot::State::Building) ThrowCircular(binding.implName, frame);

    // Set before the factory runs, so that a class needing itself is caught: with A taking B and B
    // taking A, the second request for A finds Building and throws.
    slot.state = Slot::State::Building;
    const detail::Frame inner{binding.implName, &frame, false};
    std::shared_ptr<void> object;
    try {
        object = binding.factory(*this, inner);
    } catch (...) {
        // Lets a later request try again instead of reporting a false cycle.
        slot.state = Slot::State::Empty;
        throw;
    }
    slot.object = std::move(object);
    // Ready before the life cycle starts, so an Initialize that leads back to this object gets it
    // rather than a circular error.
    slot.state = Slot::State::Ready;
    slot.made = true;
    slot.hooks = binding.lifecycle(slot.object.get());
    // Recorded after the factory returns, so constructor dependencies made on the way stand
    // earlier in the list and the reverse walk in Dispose reaches them later.
    _created.push_back(slotIndex);
    if (_state == State::Built) StartLifecycle(slotIndex);
    return slot.object.get();
}

// An instance made after the build starts its life cycle at once.
void Container::StartLifecycle(std::size_t slotIndex) {
    Slot& slot = _slots[slotIndex];
    if (slot.hooks.initializable != nullptr && !slot.initialized) {
        slot.initialized = true;
        slot.hooks.initializable->Initialize();
    }
    RegisterTicks(slot, _bindings[slot.binding].implName);
}

void Container::RegisterTicks(Slot& slot, std::string_view name) {
    // The flag keeps an object from ticking twice a frame when several bindings share its slot.
    if (slot.ticking || (slot.hooks.tickable == nullptr && slot.hooks.lateTickable == nullptr)) return;
    slot.ticking = true;
    if (!_ticks) {
        // The handlers are added with the first ticking object and capture this state and the
        // loop, not the container.
        _ticks = std::make_shared<TickState>();
        auto& loop = *_loop;
        _tickHandle = loop.Add(
            loop::Phase::Update,
            [state = _ticks, &loop] {
                // By index: a tick may create a lazy tickable, which is appended.
                for (std::size_t i = 0; state->active && i < state->ticks.size(); ++i) {
                    // Copied, not referenced: a Tick that appends an entry may reallocate the
                    // list. As the size is read again on each step, the new entry gets its first
                    // Tick in the same pass.
                    const auto [tickable, tickName] = state->ticks[i];
                    // An exception is reported under the class name and the remaining ticks still
                    // run.
                    try {
                        tickable->Tick();
                    } catch (...) {
                        loop.ReportUnhandled(std::current_exception(), "Tick of " + std::string(tickName));
                    }
                }
            },
            loop::HandlerOrder::ContainerTicks);
        // Added even when nothing has a LateTick yet, so Dispose can remove both handles together.
        _lateTickHandle = loop.Add(
            loop::Phase::LateUpdate,
            [state = _ticks, &loop] {
                for (std::size_t i = 0; state->active && i < state->lateTicks.size(); ++i) {
                    const auto [lateTickable, tickName] = state->lateTicks[i];
                    try {
                        lateTickable->LateTick();
                    } catch (...) {
                        loop.ReportUnhandled(std::current_exception(),
                                             "LateTick of " + std::string(tickName));
                    }
                }
            },
            loop::HandlerOrder::ContainerTicks);
    }
    // Ticks run in the order of registration: binding order for what Build made, then lazy objects
    // as they are created. A class with both hooks enters both lists.
    if (slot.hooks.tickable != nullptr) _ticks->ticks.emplace_back(slot.hooks.tickable, name);
    if (slot.hooks.lateTickable != nullptr) _ticks->lateTicks.emplace_back(slot.hooks.lateTickable, name);
}

void Container::ThrowMissing(std::string_view name, std::optional<int> id, const detail::Frame& frame) const {
    const auto chain = ChainOf(frame);
    const std::string requester(frame.building);
    std::string message = "No binding for " + Describe(name, id);
    if (!requester.empty())
        message += (frame.injecting ? " while injecting into " : " while building ") + requester;
    // A chain of one class would repeat the requester. When A takes B and B lacks X, the message
    // is "No binding for X while building B (A -> B)".
    if (chain.size() > 1) message += " (" + Join(chain) + ")";
    throw ResolveError(std::string(name), id, requester, message);
}

void Container::ThrowCircular(std::string_view name, const detail::Frame& frame) const {
    auto chain = ChainOf(frame);
    const auto first = std::find(chain.begin(), chain.end(), name);
    // Drops the classes that merely led to the cycle: chain C, A, B with A requested again becomes
    // "A -> B -> A".
    chain.erase(chain.begin(), first);
    chain.emplace_back(name);
    throw CircularDependencyError(chain, "Circular dependency: " + Join(chain));
}

// ---- end

void Container::Report(std::string context) {
    // Must be called from inside a catch block, since it takes the exception being handled.
    _loop->ReportUnhandled(std::current_exception(), std::move(context));
}

void Container::Dispose() {
    // Makes the destructor's call harmless after an explicit Dispose, and also ends a call made
    // again from one of the hooks.
    if (_state == State::Disposed) return;
    _state = State::Disposed;

    // Scenes end before the application: children first, the newest first.
    auto children = std::move(_children);
    // Each child erases itself from its parent's list while disposing; with the list moved out,
    // that cannot disturb the loop below.
    _children.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->Dispose();
        (*it)->_parent = nullptr;
    }

    if (_ticks) {
        // Stops a tick pass that is running right now before its next entry; the handler's own
        // share keeps the state alive after the reset.
        _ticks->active = false;
        _loop->Remove(_tickHandle);
        _loop->Remove(_lateTickHandle);
        _ticks.reset();
    }

    // Three passes: Dispose hooks, then LateDispose hooks, then release. A hook can therefore
    // still use this container's other objects, and going newest first ends an object before its
    // constructor dependencies.
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        Slot& slot = _slots[*it];
        if (slot.hooks.disposable == nullptr) continue;
        // A hook that throws is reported, and the rest still run.
        try {
            slot.hooks.disposable->Dispose();
        } catch (...) {
            Report("Dispose of " + std::string(_bindings[slot.binding].implName));
        }
    }
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        Slot& slot = _slots[*it];
        if (slot.hooks.lateDisposable == nullptr) continue;
        try {
            slot.hooks.lateDisposable->LateDispose();
        } catch (...) {
            Report("LateDispose of " + std::string(_bindings[slot.binding].implName));
        }
    }
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        Slot& slot = _slots[*it];
        // The hooks point into the object, so they are cleared before the container gives up its
        // share of it.
        slot.hooks = {};
        slot.object.reset();
    }
    _created.clear();
    _validatedInjections.clear();
    _slots.clear();
    _index.clear();
    // A given instance is held by both its slot and its binding, so the container lets go of it
    // only when both are cleared.
    _bindings.clear();

    // A root has no parent. When the parent is the one disposing, its list is already empty and
    // the erase finds nothing.
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
}

}  // namespace platform::di
