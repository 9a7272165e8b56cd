#include "support/TestSupport.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

using testing_support::HeadlessGL;

namespace {

GLuint Compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    EXPECT_TRUE(ok);
    return s;
}

} // namespace

TEST(HeadlessGLTest, ClearColourReadsBack) {
    HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    glClearColor(1, 0.5f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    auto p = gl.Pixel(10, 10);
    EXPECT_EQ(p[0], 255);
    EXPECT_NEAR(p[1], 128, 1);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 255);
}

TEST(HeadlessGLTest, ColouredTriangleCoversOnlyItsHalf) {
    HeadlessGL gl(64, 64);
    ASSERT_TRUE(gl.Ok());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    GLuint prog = glCreateProgram();
    glAttachShader(prog,
                   Compile(GL_VERTEX_SHADER, "attribute vec2 p; void main(){ gl_Position = vec4(p, 0.0, 1.0); }"));
    glAttachShader(prog, Compile(GL_FRAGMENT_SHADER,
                                 "precision mediump float; void main(){ gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }"));
    glBindAttribLocation(prog, 0, "p");
    glLinkProgram(prog);
    glUseProgram(prog);
    // Lower-left half of the clip square (y up in GL, so it is the bottom-left in the image).
    const float v[] = {-1, -1, 1, -1, -1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, v);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    EXPECT_EQ(gl.Pixel(4, 60)[1], 255); // bottom left, inside
    EXPECT_EQ(gl.Pixel(60, 4)[1], 0);   // top right, outside
    glDeleteProgram(prog);
}

// The driver may give a new context the buffer of the last one, frame and all; a test that reads a
// pixel before it draws there must not see the last test's picture.
TEST(HeadlessGLTest, ANewContextReadsZerosWhereTheLastOneDrew) {
    for (int round = 0; round < 3; ++round) {
        {
            HeadlessGL last;
            ASSERT_TRUE(last.Ok());
            glClearColor(1, 0.5f, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            ASSERT_EQ(last.Pixel(568, 200)[0], 255);
        }
        HeadlessGL next;
        ASSERT_TRUE(next.Ok());
        EXPECT_EQ(next.Pixel(568, 200), (std::array<unsigned char, 4>{0, 0, 0, 0})) << round;
    }
}
