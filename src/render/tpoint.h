// A textured quad: four vertices in game coordinates with texel positions in pixels.
#pragma once

struct tvertex {
    float x = 0, y = 0, z = 0; // z is 0 and not submitted
    float u = 0, v = 0;        // texel position, u from the left, v from the top
};

// Vertex roles before any flip or rotation: 0 top left, 1 bottom left, 2 bottom right, 3 top right.
struct tpoint {
    tvertex v[4];
};
