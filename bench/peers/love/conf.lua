-- The side-by-side window: the game's phone size, no wait for the display between frames.
function love.conf(t)
  t.window.title = "peer"
  t.window.width = 720
  t.window.height = 1280
  t.window.vsync = 0
end
