-- PEER_SPRITES copies of one sprite at the places every peer uses; PEER_FRAMES frames, then quit.
local count = tonumber(os.getenv("PEER_SPRITES") or "1000")
local frames = tonumber(os.getenv("PEER_FRAMES") or "600")
local image
local places = {}
local drawn = 0

function love.load()
  image = love.graphics.newImage("Sprite.png")
  for i = 0, count - 1 do
    places[#places + 1] = { (i * 97) % (720 - 64), (i * 53) % (1280 - 64) }
  end
end

function love.draw()
  for i = 1, #places do
    love.graphics.draw(image, places[i][1], places[i][2])
  end
  drawn = drawn + 1
  if drawn >= frames then
    love.event.quit()
  end
end
