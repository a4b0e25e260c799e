/*
 * Keeps for each particle only the values it was born with, and computes its place, size and
 * colour from its age when it is drawn. Draw does all the work of a frame: it emits what has
 * fallen due, removes what has outlived its time, then paints the rest. Play resets the clock and
 * the counts, and EndStreamAt settles when the stream ends and when the node may hide.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <limits>

#include "base/random.h"
#include "engine/graphics/painter.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

/// One stream for all systems, apart from the game's, so that a fight goes the same way whether or not it is drawn.
float Between(Vector2 range) {
    static RandomSource random(0);
    return random.Range(range.x, range.y);
}

}  // namespace

DESCRIBE(ParticleSystem) {
    PROPERTIES(sprite, burst, rate, duration, lifetime, startSpeed, direction, startSize, spin, area, gravity, drag,
               endScale, endColor, isAdditive, leavesTrail, usesRealTime, hidesWhenDone);
}

void ParticleSystem::OnEnable() {
    Play();
}

void ParticleSystem::Play() {
    particles.clear();
    startTime = Now();
    streamedCount = 0;
    isBurstDue = true;
    // Without a stream the end is 0, so that hiding waits for the burst alone. An endless stream
    // ends at infinity, and then the node hides only after Stop.
    EndStreamAt(rate <= 0 ? 0 : duration > 0 ? duration : kNever);
}

void ParticleSystem::Stop() {
    // The smaller of the two, so that a late call does not move the end: a stream that ended at 2
    // seconds still ends there when stopped at 5.
    EndStreamAt(std::min(streamEnd, Elapsed()));
}

void ParticleSystem::EndStreamAt(float seconds) {
    streamEnd = seconds;
    if (hidesWhenDone && node->IsActive()) {
        RestartRoutine("CoHideWhenDone", CoHideWhenDone());
    }
}

Routine ParticleSystem::CoHideWhenDone() {
    // Allows for the longest life: a stream that ends at 2 with lives of 0.5 to 1.5 hides the node
    // at 3.5.
    co_await Until([this] { return Elapsed() >= streamEnd + lifetime.y; });
    SetActive(false);
}

double ParticleSystem::Now() const {
    return usesRealTime ? Time::RealNow() : Time::Now();
}

float ParticleSystem::Elapsed() const {
    return static_cast<float>(Now() - startTime);
}

void ParticleSystem::Draw(Painter& painter, const Rect& rect) {
    if (!sprite) {
        return;
    }
    const float now = Elapsed();
    EmitUntil(now, rect);
    // Must come between emitting and drawing: a particle made late may already be over, and the
    // drawing counts on an age below its life.
    std::erase_if(particles, [now](const Particle& particle) { return now >= particle.birth + particle.life; });

    // Takes the birthplace into the node's present frame, which undoes the node's movement: born
    // at x = 3, with the node now at 5, a particle is shifted by -2 if the node is neither turned
    // nor scaled.
    const Transform fromWorld = node->WorldTransform().Inverse();
    for (const Particle& particle : particles) {
        DrawParticle(painter, particle, now - particle.birth,
                     leavesTrail ? fromWorld.Apply(particle.source) : Vector2{});
    }
}

void ParticleSystem::EmitUntil(float now, const Rect& rect) {
    for (int left = std::exchange(isBurstDue, false) ? burst : 0; left > 0; --left) {
        Emit(0, rect);
    }
    if (rate <= 0) {
        return;
    }
    // After a time without drawing, those that would be gone by now are never made.
    streamedCount = std::max(streamedCount, static_cast<int64_t>((now - lifetime.y) * rate));
    // Rounded up because the first leaves at 0: at 10 a second, 0.25 seconds make 3 due, born at
    // 0, 0.1 and 0.2. Births follow the rate and not the frames, so the spacing stays even.
    const auto dueCount = static_cast<int64_t>(std::ceil(std::min(now, streamEnd) * rate));
    for (; streamedCount < dueCount; ++streamedCount) {
        Emit(static_cast<float>(streamedCount) / rate, rect);
    }
}

void ParticleSystem::Emit(float birth, const Rect& rect) {
    const Rect box = area == Vector2{} ? rect : Rect{-area / 2, area / 2};
    const float degrees = Between(direction);
    const float radians = degrees * kDegreesToRadians;
    particles.push_back({
        .birth = birth,
        .life = Between(lifetime),
        .start = {Between({box.min.x, box.max.x}), Between({box.min.y, box.max.y})},
        .source = node->Position().Flat(),
        .velocity = Vector2{std::cos(radians), std::sin(radians)} * Between(startSpeed),
        .size = Between(startSize),
        .turn = degrees,
        .spin = Between(spin),
    });
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle, float age, Vector2 shift) const {
    const float progress = age / particle.life;
    // Speed falls evenly from full to 1 - drag, and this is the distance it adds up to: at speed
    // 100, life 2 and drag 1, a particle ends 100 away instead of 200.
    const Vector2 thrown = particle.velocity * (age * (1 - drag * progress / 2));
    const Vector2 position = shift + particle.start + thrown - Vector2{0, gravity * age * age / 2};
    // A size of 20 for a sprite 40 wide, halfway to an endScale of 2, gives 20 * 1.5 / 40 = 0.75.
    const float scale = particle.size * Lerp(1.0f, endScale, progress) / sprite.Size().x;
    // The colour changes late, so that a particle is seen well for most of its life.
    const Color tint = GetColor() * Lerp(kWhite, endColor, progress * progress);

    const Rect picture{-sprite.Size() / 2, sprite.Size() / 2};
    painter.Within(Transform::Of(position, particle.turn + particle.spin * age, {scale, scale}))
        .DrawSprite(sprite, picture, isAdditive ? Ink::Light(tint) : Ink(tint));
}

}  // namespace asteron
