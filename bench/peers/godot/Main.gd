# PEER_SPRITES copies of one sprite at the places every peer uses; PEER_FRAMES frames, then quit.
extends Node2D

var frames = 600
var drawn = 0

func _ready():
	var count = int(OS.get_environment("PEER_SPRITES")) if OS.has_environment("PEER_SPRITES") else 1000
	if OS.has_environment("PEER_FRAMES"):
		frames = int(OS.get_environment("PEER_FRAMES"))
	# Read as a plain file, so the project needs no import step.
	var image = Image.new()
	image.load("res://Sprite.png")
	var texture = ImageTexture.new()
	texture.create_from_image(image)
	for i in range(count):
		var sprite = Sprite.new()
		sprite.texture = texture
		sprite.centered = false
		sprite.position = Vector2((i * 97) % (720 - 64), (i * 53) % (1280 - 64))
		add_child(sprite)

func _process(_delta):
	drawn += 1
	if drawn > frames:
		get_tree().quit()
