/*
 * Moves a component along a navigation mesh toward a destination, with limits on speed,
 * acceleration and turning. Placement snaps the agent to a polygon, SetDestination fills a polygon
 * corridor from there, and Step follows the corridor's corners each frame and writes the result to
 * the Transform. The agent's own position is the authority; the Transform is compared with the
 * last written value to notice outside moves. The mesh is looked up again by id before use, since
 * it can be removed between calls, and a lost mesh leads to a new placement.
 */
#include "platform/nav/NavMeshAgent.h"

#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshData.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace platform::nav {

namespace {

// Sizes the stack buffers for corners. A route with more corners is followed piece by piece, and
// its length beyond the last one is estimated.
constexpr int CornerLookAhead = 64;
// A Transform further than this from where the agent last put it was moved by someone else.
constexpr float MovedByHand = 1.0e-3f;
constexpr float StopOvershoot = 1.0e-3f;

// Turns negative, NaN and infinite settings into 0, so an infinite speed stands still instead of
// spreading into the position.
float Safe(float v) {
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}

glm::vec3 ToVec(const float* p) {
    return glm::vec3(p[0], p[1], p[2]);
}

}  // namespace

// The agent's placement and path state, kept out of the header along with the Detour types.
struct NavMeshAgent::Impl {
    NavMesh* nav = nullptr;
    NavMeshId meshId = 0;
    detail::MeshData* data = nullptr;  // valid while meshId names a live mesh (checked every use)
    dtPathCorridor corridor;
    dtQueryFilter filter;
    glm::vec3 position{0.0f};
    // The Transform's position as read back after the last write or at placement, not the agent's
    // own position.
    glm::vec3 lastWritten{0.0f};
    bool placed = false;
    float speedNow = 0.0f;  // along the path, metres per second
    std::vector<dtPolyRef> scratch;

    Impl() { corridor.init(detail::MaxPathPolys); }

    // Renews the mesh pointer from the id and drops the placement if the mesh is gone. Call it
    // before using data; the pointer from an earlier frame may dangle.
    bool Live() {
        if (!placed || nav == nullptr) return false;
        data = nav->FindMesh(meshId);
        if (data == nullptr) placed = false;
        return placed;
    }
    void Filter(int mask) { detail::MakeFilter(filter, mask, nav->AreaCosts()); }
    // Uses the filter as last set, so Filter must have run for the current mask.
    int Corners(float* verts, int max) {
        unsigned char flags[CornerLookAhead];
        dtPolyRef refs[CornerLookAhead];
        return corridor.findCorners(verts, flags, refs, std::min(max, CornerLookAhead), data->query, &filter);
    }

    // The corners ahead, kept while the agent walks a straight leg inside one polygon: the
    // string-pull over the whole corridor is the costly part of a step, and nothing it depends on
    // changes until the agent reaches a corner, enters another polygon or gets a new path.
    std::vector<glm::vec3> ahead;
    float tail = 0.0f;  // from the first corner to the end
    dtPolyRef aheadFrom = 0;
    int aheadMask = 0;
    bool aheadValid = false;

    void Invalidate() { aheadValid = false; }
    // Rebuilds the corner list and its length unless polygon, mask and corridor are unchanged.
    // With later legs of 4 and 5, tail is 9; an agent 3 short of the first corner then has 12
    // remaining. Only that first distance changes while the list is kept.
    void RefreshAhead(int mask) {
        if (aheadValid && aheadFrom == corridor.getFirstPoly() && aheadMask == mask) return;
        Filter(mask);
        float verts[CornerLookAhead * 3];
        const int n = Corners(verts, CornerLookAhead);
        ahead.clear();
        tail = 0.0f;
        for (int i = 0; i < n; ++i) {
            ahead.push_back(ToVec(&verts[static_cast<std::size_t>(i) * 3]));
            if (i > 0) tail += glm::distance(ahead[static_cast<std::size_t>(i - 1)], ahead.back());
        }
        // A full buffer may mean more corners follow. The straight line to the target stands in
        // for them, and adds nothing if the last corner is the target.
        if (n == CornerLookAhead) tail += glm::distance(ahead.back(), ToVec(corridor.getTarget()));
        aheadFrom = corridor.getFirstPoly();
        aheadMask = mask;
        aheadValid = true;
    }
    float Remaining() const { return ahead.empty() ? 0.0f : glm::distance(position, ahead.front()) + tail; }
};

NavMeshAgent::NavMeshAgent() : _impl(std::make_unique<Impl>()) {}

NavMeshAgent::~NavMeshAgent() {
    // FindModule is used because the module may already be gone, in which case there is no list to
    // leave.
    if (_registered)
        if (NavMesh* nav = GetWorld().FindModule<NavMesh>()) nav->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() {
    _impl->nav = &GetWorld().Module<NavMesh>();
    _impl->nav->AddAgent(*this);
    _registered = true;
}

// Path and placement are kept while the speed is cleared, so an agent enabled again continues its
// path from a standstill.
void NavMeshAgent::OnDisable() {
    if (_impl->nav != nullptr) _impl->nav->RemoveAgent(*this);
    _registered = false;
    _velocity = _desiredVelocity = glm::vec3(0.0f);
    _impl->speedNow = 0.0f;
}

// Snaps the agent to the nearest mesh and drops its path. All lookups come before the first change
// to the placement, so a failure leaves the old placement and path in force. The Transform isn't
// moved here; that is left to WriteTransform.
bool NavMeshAgent::PlaceAt(const glm::vec3& position) {
    if (!detail::IsFinite(position)) return false;
    if (_impl->nav == nullptr) _impl->nav = &GetWorld().Module<NavMesh>();
    const NavMeshId id = _impl->nav->NearestMesh(position, areaMask);
    detail::MeshData* data = _impl->nav->FindMesh(id);
    if (data == nullptr) return false;
    dtQueryFilter filter;
    detail::MakeFilter(filter, areaMask, _impl->nav->AreaCosts());
    const float extents[3] = {NavMesh::EndpointSearchHorizontal, NavMesh::EndpointSearchVertical,
                              NavMesh::EndpointSearchHorizontal};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(data->query->findNearestPoly(&position.x, extents, &filter, &ref, nearest)) ||
        ref == 0)
        return false;
    _impl->meshId = id;
    _impl->data = data;
    _impl->filter = filter;
    _impl->placed = true;
    _impl->position = ToVec(nearest);
    _impl->corridor.reset(ref, nearest);
    _impl->Invalidate();
    _impl->speedNow = 0.0f;
    _hasPath = false;
    _pathStatus = NavMeshPathStatus::PathInvalid;
    _velocity = _desiredVelocity = glm::vec3(0.0f);
    // Snapping may leave the agent away from its Transform. Recording the Transform's position
    // keeps the next step from taking that gap for a move by hand.
    _impl->lastWritten = GetTransform().Position();
    return true;
}

bool NavMeshAgent::EnsurePlaced() {
    if (_impl->Live()) return true;
    _hasPath = false;
    return PlaceAt(GetTransform().Position());
}

// Plans from the agent's current polygon. An inactive agent or a non-finite target is refused with
// the present path intact, while a failed search drops it. The current speed is kept on success,
// so a change of destination while walking doesn't restart the acceleration.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsActiveAndEnabled() || !detail::IsFinite(target)) return false;
    if (!EnsurePlaced()) return false;
    Impl& m = *_impl;
    m.Filter(areaMask);
    const float extents[3] = {NavMesh::EndpointSearchHorizontal, NavMesh::EndpointSearchVertical,
                              NavMesh::EndpointSearchHorizontal};
    dtPolyRef endRef = 0;
    float endPos[3];
    const dtPolyRef startRef = m.corridor.getFirstPoly();
    if (dtStatusFailed(m.data->query->findNearestPoly(&target.x, extents, &m.filter, &endRef, endPos)) ||
        endRef == 0 || startRef == 0) {
        ResetPath();
        return false;
    }
    m.scratch.resize(detail::MaxPathPolys);
    int count = 0;
    const dtStatus status = m.data->query->findPath(startRef, endRef, &m.position.x, endPos, &m.filter,
                                                    m.scratch.data(), &count, detail::MaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        ResetPath();
        return false;
    }
    const dtPolyRef last = m.scratch[static_cast<std::size_t>(count - 1)];
    const bool partial = last != endRef;
    if (partial) m.data->query->closestPointOnPoly(last, endPos, endPos, nullptr);
    // The order matters: reset sets the corridor's position and shrinks it to the start polygon,
    // then setCorridor puts in the polygons and the target without touching the position.
    m.corridor.reset(startRef, &m.position.x);
    m.corridor.setCorridor(endPos, m.scratch.data(), count);
    m.Invalidate();
    _hasPath = true;
    _pathStatus = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// For a partial path this is the point the path can reach, not the one asked for.
glm::vec3 NavMeshAgent::Destination() const {
    return _hasPath ? ToVec(_impl->corridor.getTarget()) : _impl->position;
}

void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _pathStatus = NavMeshPathStatus::PathInvalid;
    _velocity = _desiredVelocity = glm::vec3(0.0f);
    _impl->speedNow = 0.0f;
    // Shrinks the corridor to the polygon underfoot, so the agent stays placed and can plan again
    // from there.
    if (_impl->placed) _impl->corridor.reset(_impl->corridor.getFirstPoly(), &_impl->position.x);
    _impl->Invalidate();
}

// The zero time step writes the position without turning the agent.
bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!PlaceAt(position)) return false;
    WriteTransform(0.0f);
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    if (!_hasPath || !_impl->Live()) return 0.0f;
    _impl->RefreshAhead(areaMask);
    return _impl->Remaining();
}

glm::vec3 NavMeshAgent::NextPosition() const {
    return _impl->placed ? _impl->position : GetTransform().Position();
}

bool NavMeshAgent::IsOnNavMesh() const {
    return _impl->Live();
}

// Starts at the agent's position and lists at most the look-ahead's corners, so a long route may
// end before its destination.
NavMeshPath NavMeshAgent::GetPath() const {
    NavMeshPath path;
    if (!_hasPath || !_impl->Live()) return path;
    Impl& m = *_impl;
    m.Filter(areaMask);
    float corners[CornerLookAhead * 3];
    const int n = m.Corners(corners, CornerLookAhead);
    path._corners.push_back(m.position);
    for (int i = 0; i < n; ++i)
        path._corners.push_back(ToVec(&corners[static_cast<std::size_t>(i) * 3]));
    path._status = _pathStatus;
    return path;
}

// One frame of movement: settle the placement, choose a speed, walk the corners, then write the
// Transform.
void NavMeshAgent::Step(float dt) {
    Impl& m = *_impl;
    if (!EnsurePlaced()) {
        _velocity = _desiredVelocity = glm::vec3(0.0f);
        return;
    }
    // A Transform moved by hand takes the agent along; its destination is kept.
    if (updatePosition && glm::distance(GetTransform().Position(), m.lastWritten) > MovedByHand) {
        const bool hadPath = _hasPath;
        // Must be read before PlaceAt, which resets the corridor and its target.
        const glm::vec3 target = Destination();
        if (!PlaceAt(GetTransform().Position())) return;
        if (hadPath) SetDestination(target);
    }
    // Written as a negated comparison so that a NaN time step stops here too. A zero step, as in a
    // pause, keeps velocity and speed for when time runs again.
    if (!_hasPath || isStopped || !(dt > 0.0f)) {
        if (!_hasPath || isStopped) {
            _velocity = _desiredVelocity = glm::vec3(0.0f);
            m.speedNow = 0.0f;
        }
        WriteTransform(0.0f);
        return;
    }
    m.RefreshAhead(areaMask);
    const std::vector<glm::vec3>& corners = m.ahead;
    const std::size_t n = corners.size();
    const float remaining = m.Remaining();
    const float toStop = remaining - Safe(stoppingDistance);
    if (n == 0 || toStop <= 0.0f) {
        _velocity = _desiredVelocity = glm::vec3(0.0f);
        m.speedNow = 0.0f;
        WriteTransform(dt);
        return;
    }
    glm::vec3 heading = corners[0] - m.position;
    heading = glm::length(heading) > 0.0f ? glm::normalize(heading) : glm::vec3(0.0f);
    const float accel = Safe(acceleration);
    // The fastest speed from which the agent can still brake to a stop where it should.
    const float desired = std::min(Safe(speed), std::sqrt(2.0f * accel * toStop));
    _desiredVelocity = heading * desired;
    // Limits the change both ways: acceleration 8 over 0.05 seconds allows at most 0.4 metres per
    // second.
    const float change = std::clamp(desired - m.speedNow, -accel * dt, accel * dt);
    m.speedNow = std::max(0.0f, m.speedNow + change);

    float travel = m.speedNow * dt;
    const bool arrives = travel >= toStop;
    // A millimetre past the stop (never past the end) so that, measured again from where it
    // stands, its remaining distance is within the stopping distance despite rounding.
    if (arrives) travel = std::min(toStop + StopOvershoot, remaining);
    // Walk the corners so a long step turns them instead of cutting through walls.
    glm::vec3 lastDirection = heading;
    const dtPolyRef startPoly = m.corridor.getFirstPoly();
    bool reachedCorner = false;
    // With 3 to travel and legs of 2 and 5, the first pass ends on the corner and the second goes
    // 1 along the next leg.
    for (std::size_t i = 0; i < n && travel > 0.0f; ++i) {
        const glm::vec3 corner = corners[i];
        const glm::vec3 leg = corner - m.position;
        const float length = glm::length(leg);
        if (length <= 0.0f) continue;
        lastDirection = leg / length;
        reachedCorner = reachedCorner || length <= travel;
        const glm::vec3 next = length <= travel ? corner : m.position + lastDirection * travel;
        travel -= std::min(length, travel);
        // The corridor keeps the move on the mesh and may end short of the requested point, so the
        // position is read back from it. The height is then taken from the polygon's surface; if
        // that fails, the corridor's own height stays.
        m.corridor.movePosition(&next.x, m.data->query, &m.filter);
        glm::vec3 moved = ToVec(m.corridor.getPos());
        float h = moved.y;
        if (dtStatusSucceed(m.data->query->getPolyHeight(m.corridor.getFirstPoly(), &moved.x, &h)))
            moved.y = h;
        m.position = moved;
    }
    if (arrives) m.speedNow = 0.0f;
    // Any of these makes the kept corner list stale: a corner passed, the stop reached, or another
    // polygon entered.
    if (reachedCorner || arrives || m.corridor.getFirstPoly() != startPoly) m.Invalidate();
    _velocity = lastDirection * m.speedNow;
    WriteTransform(dt);
}

// Writes position and heading, each only if its switch is on. Turning also needs a positive time
// step and some horizontal velocity, since a standing agent has no direction to face.
void NavMeshAgent::WriteTransform(float dt) {
    engine::Transform& t = GetTransform();
    if (updatePosition && _impl->placed) {
        t.SetPosition(_impl->position);
        _impl->lastWritten = t.Position();
    }
    const glm::vec2 flat(_velocity.x, _velocity.z);
    if (updateRotation && dt > 0.0f && glm::length(flat) > 1.0e-4f) {
        const glm::vec3 forward = t.Forward();
        const float current = glm::degrees(std::atan2(forward.x, forward.z));
        const float wanted = glm::degrees(std::atan2(flat.x, flat.y));
        // Brings the difference into -180 to 180 so the agent turns the short way. From 170 to
        // -170 degrees: -340 + 540 = 200, less 180 gives 20, not -340. Adding 540 keeps the value
        // given to fmod positive.
        float delta = std::fmod(wanted - current + 540.0f, 360.0f) - 180.0f;
        const float limit = Safe(angularSpeed) * dt;
        delta = std::clamp(delta, -limit, limit);
        // The rotation is rebuilt from the yaw alone, so any pitch or roll of the Transform is
        // lost.
        t.SetRotation(glm::angleAxis(glm::radians(current + delta), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

// Registers the settings only; path, speed and placement are built up again at run time.
void NavMeshAgent::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
}

}  // namespace platform::nav
