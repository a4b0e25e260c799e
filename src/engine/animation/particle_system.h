#pragma once

#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/sprite.h"

namespace asteron {

/// Throws small sprites, in a burst, a stream or both, from the moment it is enabled. The graphic's colour is their
/// start colour. They are only for the eye: nothing is computed unless they are drawn, and they leave the game's random
/// source alone. Lengths are the node's own units, times are seconds, and a pair is the range of a random value.
class ParticleSystem : public Graphic {
    COMPONENT(ParticleSystem, Graphic);

public:
    /// Starts over.
    void Play();

    /// Ends the stream; what is in the air lives out its time.
    void Stop();

    void Draw(Painter& painter, const Rect& rect) override;

    Sprite sprite;

    /// How many leave at once at the start.
    int burst = 0;
    /// How many leave each second, and for how long; a duration of 0 is for ever.
    float rate = 0;
    float duration = 0;

    Vector2 lifetime{0.5f, 0.5f};
    Vector2 startSpeed;
    /// Degrees counter-clockwise from the right.
    Vector2 direction{0, 360};
    /// The width of one particle.
    Vector2 startSize{1, 1};
    /// Degrees a second. Without any, a particle points where it was thrown.
    Vector2 spin;
    /// The width and height of the box that they start in; the node's rectangle when it is left at zero.
    Vector2 area;

    /// Downwards, in units a second squared.
    float gravity = 0;
    /// The share of its speed that a particle has lost at the end of its life.
    float drag = 0;
    /// What its size and its colour are multiplied by at the end of its life.
    float endScale = 1;
    Color endColor = kWhite.WithAlpha(0);

    bool isAdditive = false;
    /// Particles stay where they were born when the node moves on.
    bool leavesTrail = false;
    bool usesRealTime = false;
    /// Deactivates the node once the last particle is gone.
    bool hidesWhenDone = false;

private:
    struct Particle {
        float birth;
        float life;
        Vector2 start;
        /// Where the node was in the world at its birth.
        Vector2 source;
        Vector2 velocity;
        float size;
        float turn;
        float spin;
    };

    void OnEnable() override;

    void EndStreamAt(float seconds);
    Routine CoHideWhenDone();
    double Now() const;
    float Elapsed() const;
    void EmitUntil(float now, const Rect& rect);
    void Emit(float birth, const Rect& rect);
    void DrawParticle(Painter& painter, const Particle& particle, float age, Vector2 shift) const;

    std::vector<Particle> particles;
    double startTime = 0;
    /// Seconds from the start to the end of the stream.
    float streamEnd = 0;
    int64_t streamedCount = 0;
    bool isBurstDue = false;
};

}  // namespace asteron
