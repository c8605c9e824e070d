// Puts the game's painted frame on the page's canvas. With WebGL2 the frame's pixels go up as a
// texture (texSubImage2D straight from the game's memory) and one triangle covering the canvas
// shows it, scaled by the graphics chip when the picture and the canvas differ in size; without
// WebGL2 on a graphics chip (or with ?present=2d) the 2D canvas's putImageData does it, at the
// canvas's own size. ?present=webgl2 takes WebGL2 even where it runs in software.
// window.relicScreen.kind says which one runs: "webgl2" or "2d".
"use strict";

window.relicScreen = (function () {
  const screen = {
    kind: null,
    present: present,
    // Sets the screen up ahead of the first frame (the loader does it while the files come in).
    prepare: function (canvas) { if (!screen.kind) choose(canvas); },
    ratio: ratio,
  };
  // The most pixels the game paints a frame. The painter's time grows with its pixels: with the CPU
  // slowed 4x (a mid-range phone) a boss fight keeps 60 frames a second at about 0.83 million
  // (683x1214 on a 390x844 phone, 1.75 canvas pixels per CSS pixel), not at the phone's 2.4 million
  // (1170x2080: 17 to 28 frames a second). So a dense or large screen is painted at fewer pixels
  // per CSS pixel and scaled up smoothly; text stays clear. ?paint=R asks for a ratio R.
  const PAINT_BUDGET = 830000;
  let gl = null, ctx = null, texture = null, texW = 0, texH = 0, shown = "", lost = false;

  const vertex = `#version 300 es
    out vec2 uv;
    void main() {
      // One triangle larger than the screen; the picture's first row is the canvas's top.
      vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
      uv = vec2(p.x * 0.5 + 0.5, 0.5 - p.y * 0.5);
      gl_Position = vec4(p, 0.0, 1.0);
    }`;
  const fragment = `#version 300 es
    precision mediump float;
    uniform sampler2D picture;
    in vec2 uv;
    out vec4 colour;
    void main() { colour = vec4(texture(picture, uv).rgb, 1.0); }`;

  function compile(type, source) {
    const s = gl.createShader(type);
    gl.shaderSource(s, source);
    gl.compileShader(s);
    if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
    return s;
  }

  function setUp() {
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl.VERTEX_SHADER, vertex));
    gl.attachShader(program, compile(gl.FRAGMENT_SHADER, fragment));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
    gl.useProgram(program);
    gl.bindVertexArray(gl.createVertexArray());
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 4);
    gl.disable(gl.BLEND);
    gl.disable(gl.DEPTH_TEST);
    texture = null;
    texW = texH = 0;
  }

  // Whether this browser's WebGL2 is drawn by a graphics chip, asked of a canvas of its own (one
  // canvas takes one kind of context for good).
  function onGraphicsChip() {
    const probe = document.createElement("canvas").getContext("webgl2");
    if (!probe) return false;
    const info = probe.getExtension("WEBGL_debug_renderer_info");
    const renderer = String(info ? probe.getParameter(info.UNMASKED_RENDERER_WEBGL) : probe.getParameter(probe.RENDERER));
    const lose = probe.getExtension("WEBGL_lose_context");
    if (lose) lose.loseContext();
    return !/SwiftShader|llvmpipe|softpipe|Software|Basic Render/i.test(renderer);
  }

  function choose(canvas) {
    const asked = (/[?&]present=(2d|webgl2)\b/.exec(location.search) || [])[1];
    // WebGL2 drawn in software on the processor hands a frame over slower than the 2D canvas
    // (measured: 17.5 against 27.8 frames a second in a boss fight), so only a graphics chip's.
    if (asked === "webgl2" || (asked !== "2d" && window.WebGL2RenderingContext && onGraphicsChip())) {
      try {
        gl = canvas.getContext("webgl2", {
          alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: false,
          preserveDrawingBuffer: false, powerPreference: "low-power",
        });
        if (gl) setUp();
      } catch (e) {
        console.error("WebGL2 is there but cannot show the game; the 2D canvas does: " + e);
        gl = null;
      }
    }
    // Until the first frame, the canvas wears the page's colour under the loading bar.
    if (gl) {
      gl.clearColor(0x0b / 255, 0x0b / 255, 0x10 / 255, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      screen.kind = "webgl2";
      // A lost context (the phone reclaimed the graphics chip) shows nothing until it is back.
      canvas.addEventListener("webglcontextlost", function (e) { e.preventDefault(); lost = true; });
      canvas.addEventListener("webglcontextrestored", function () { lost = false; setUp(); });
    } else {
      ctx = canvas.getContext("2d", { alpha: false });
      ctx.fillStyle = "#0b0b10";
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      screen.kind = "2d";
    }
  }

  // Canvas pixels per CSS pixel for a picture of cssW x cssH: the device's ratio within the budget.
  function ratio(cssW, cssH) {
    const device = window.devicePixelRatio || 1;
    const asked = /[?&]paint=(\d+(?:\.\d+)?)/.exec(location.search);
    if (asked) return Math.min(device, Math.max(0.5, Number(asked[1])));
    return Math.min(device, Math.max(1, Math.sqrt(PAINT_BUDGET / Math.max(1, cssW * cssH))));
  }

  // `bytes`: w x h pixels, R G B A, row by row from the top (a view of the game's memory).
  function present(canvas, bytes, w, h) {
    if (!screen.kind) choose(canvas);
    if (ctx) {
      if (canvas.width !== w || canvas.height !== h) return; // a resize is on its way
      ctx.putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, w * h * 4), w, h), 0, 0);
      return;
    }
    if (!gl || lost || gl.isContextLost()) return;
    if (texW !== w || texH !== h) {
      if (texture) gl.deleteTexture(texture);
      texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.texStorage2D(gl.TEXTURE_2D, 1, gl.RGBA8, w, h);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      texW = w;
      texH = h;
      shown = "";
    }
    const size = w + "x" + h + " on " + canvas.width + "x" + canvas.height;
    if (shown !== size) {
      // Pixel for pixel when the sizes match; smoothly scaled when the picture is painted smaller.
      const filter = w === canvas.width && h === canvas.height ? gl.NEAREST : gl.LINEAR;
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, filter);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, filter);
      shown = size;
    }
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.drawArrays(gl.TRIANGLES, 0, 3);
  }

  return screen;
})();
