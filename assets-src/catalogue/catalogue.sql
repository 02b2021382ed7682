-- The content catalogue that ships with the app: plants, curated looks,
-- decorative objects and light-level filters, plus the content version.
-- The build runs this script into build/assets/database.sqlite.
--
-- Bit masks (tested with bitwise AND in the app's queries):
--   plants.look     one bit per look; a look's id is its bit
--   plants.indoor   1 indoor, 2 outdoor, 3 both
--   plants.filters  one bit per filter; a filter's id is its bit
--   angles          0: suits a flat-wall photo; 1: corner photos only
-- Size classes (plants.size, text so that the lists sort by it):
--   '1' small, '2' medium, '3' large
-- height (plants and items): how tall the thing in the picture stands, pot
--   included, in metres; a dropped item starts at this size in the room.
--
-- Rows of the shipped file must stay older than its version: a plant or look
-- whose `updated` is at or above the version is looked up in downloaded
-- content. Objects take their pictures from downloaded content whenever
-- `updated` is set at all, so shipped objects leave it NULL.

PRAGMA foreign_keys = OFF;
BEGIN TRANSACTION;

CREATE TABLE info (
    key   TEXT PRIMARY KEY NOT NULL,
    value TEXT NOT NULL
);

CREATE TABLE filters (
    id   INTEGER PRIMARY KEY NOT NULL,
    name TEXT NOT NULL
);

CREATE TABLE looks (
    id          INTEGER PRIMARY KEY NOT NULL,
    name        TEXT NOT NULL,
    file        TEXT NOT NULL,
    thumb       TEXT NOT NULL,
    description TEXT NOT NULL,
    updated     TEXT,
    position    INTEGER NOT NULL
);

CREATE TABLE plants (
    id          INTEGER PRIMARY KEY NOT NULL,
    name        TEXT NOT NULL,
    file        TEXT NOT NULL,
    angles      INTEGER NOT NULL DEFAULT 0,
    updated     TEXT,
    genus       TEXT NOT NULL,
    species     TEXT NOT NULL,
    description TEXT NOT NULL,
    look        INTEGER NOT NULL DEFAULT 0,
    size        TEXT NOT NULL,
    indoor      INTEGER NOT NULL,
    filters     INTEGER NOT NULL DEFAULT 0,
    popup       TEXT NOT NULL DEFAULT '',
    height      REAL
);

CREATE TABLE items (
    id      INTEGER PRIMARY KEY NOT NULL,
    name    TEXT NOT NULL,
    file    TEXT NOT NULL,
    angles  INTEGER NOT NULL DEFAULT 0,
    updated TEXT,
    height  REAL
);

-- 1 July 2024, 00:00 UTC.
INSERT INTO info (key, value) VALUES ('version', '1719792000');

-- Filters, in the order the light-level picker lists them.
INSERT INTO filters (id, name) VALUES
    (1, 'Low light'),
    (2, 'Medium light'),
    (4, 'Bright indirect'),
    (8, 'Full sun');

-- Looks. `file` and `thumb` are base names of the pictures under
-- assets/images/looks/1x/ and 2x/ (.jpg).
INSERT INTO looks (id, name, file, thumb, description, updated, position) VALUES
    (1, 'Urban jungle', 'urban-jungle', 'urban-jungle-thumb',
     'Layer big leaves at different heights until the room feels like a rainforest clearing.',
     '1717200000', 1),
    (2, 'Nordic calm', 'nordic-calm', 'nordic-calm-thumb',
     'Pale walls, light oak and a few sculptural plants that ask for very little.',
     '1717200000', 4),
    (4, 'Desert modern', 'desert-modern', 'desert-modern-thumb',
     'Cacti and succulents in clay and concrete for a sunny spot that bakes.',
     '1717200000', 3),
    (8, 'Mediterranean terrace', 'mediterranean-terrace', 'mediterranean-terrace-thumb',
     'Silver olive leaves, lavender and lemons in terracotta: a holiday on the balcony.',
     '1717200000', 2),
    (16, 'Tropical retreat', 'tropical-retreat', 'tropical-retreat-thumb',
     'Palms, paddle leaves and a flash of red for a resort feel at home.',
     '1714521600', 5),
    (32, 'Shady courtyard', 'shady-courtyard', 'shady-courtyard-thumb',
     'Ferns, hostas and hydrangeas that thrive where the sun hardly reaches.',
     '1714521600', 7),
    (64, 'Green office', 'green-office', 'green-office-thumb',
     'Tough, air-cleaning plants that cope with desk light and busy weeks.',
     '1717200000', 9),
    (128, 'Kitchen garden', 'kitchen-garden', 'kitchen-garden-thumb',
     'Herbs, chillies and a lemon tree within reach of the chopping board.',
     '1717200000', 6),
    (256, 'Zen garden', 'zen-garden', 'zen-garden-thumb',
     'Clipped shapes, bamboo and a bonsai for a quiet, ordered space.',
     '1714521600', 8);

-- Plants. Look bits: 1 urban jungle, 2 nordic calm, 4 desert modern,
-- 8 mediterranean terrace, 16 tropical retreat, 32 shady courtyard,
-- 64 green office, 128 kitchen garden, 256 zen garden.
-- Filter bits: 1 low light, 2 medium light, 4 bright indirect, 8 full sun.
INSERT INTO plants (id, name, file, angles, updated, genus, species, description, look, size, indoor, filters, popup) VALUES
    (1, 'Monstera', 'monstera-deliciosa.png', 0, '1717200000', 'Monstera', 'deliciosa',
     'Split leaves the size of dinner plates', 17, '3', 1, 6,
     'Bright, indirect light keeps the leaves splitting; direct midday sun scorches them. Water when the top third of the soil is dry and wipe the leaves now and then. A moss pole gives the aerial roots something to climb.'),
    (2, 'Fiddle-leaf fig', 'ficus-lyrata.png', 0, '1717200000', 'Ficus', 'lyrata',
     'Glossy violin-shaped leaves on a slim trunk', 3, '3', 1, 4,
     'Give it the brightest spot you have, out of draughts, and then leave it there: it drops leaves when moved. Water thoroughly once the top few centimetres are dry and let the pot drain.'),
    (3, 'Rubber plant', 'ficus-elastica.png', 0, '1717200000', 'Ficus', 'elastica',
     'Thick, dark leaves with a rosy new sheath', 65, '3', 1, 6,
     'Happy in medium to bright light. Let the soil dry a little between waterings and dust the leaves so they stay glossy. Pinch out the tip to make it branch.'),
    (4, 'Snake plant', 'dracaena-trifasciata.png', 0, '1717200000', 'Dracaena', 'trifasciata',
     'Upright banded blades with a golden edge', 66, '2', 1, 7,
     'Copes with low light and forgetful owners. Water only when the soil is completely dry, even less in winter; soggy soil is the one thing it will not forgive.'),
    (5, 'ZZ plant', 'zamioculcas-zamiifolia.png', 0, '1717200000', 'Zamioculcas', 'zamiifolia',
     'Waxy leaflets on arching stems', 322, '2', 1, 3,
     'Its swollen roots store water, so water sparingly, about once every two to three weeks. Fine in a dim corner, faster in medium light. All parts are toxic if eaten.'),
    (6, 'Golden pothos', 'epipremnum-aureum.png', 0, '1717200000', 'Epipremnum', 'aureum',
     'Trailing heart leaves splashed with gold', 65, '1', 1, 7,
     'Grows almost anywhere indoors; brighter light keeps the gold marbling. Water when the top of the soil is dry. Trim long vines and root the cuttings in water for new plants.'),
    (7, 'Heartleaf philodendron', 'philodendron-hederaceum.png', 0, '1717200000', 'Philodendron', 'hederaceum',
     'Soft green hearts on long trailing stems', 1, '1', 1, 3,
     'Tolerates low light and dry air. Water when the top two centimetres are dry; yellow leaves usually mean too much water. Let it trail from a shelf or train it up a support.'),
    (8, 'String of pearls', 'curio-rowleyanus.png', 0, '1717200000', 'Curio', 'rowleyanus',
     'Strands of round, bead-like leaves', 2, '1', 1, 4,
     'Needs bright light and a shallow, gritty pot. Water when the pearls look slightly wrinkled, from below if you can, and never leave it standing in water.'),
    (9, 'Peace lily', 'spathiphyllum-wallisii.png', 0, '1717200000', 'Spathiphyllum', 'wallisii',
     'Glossy leaves and white hooded flowers', 66, '2', 1, 3,
     'Flowers best in medium light but tolerates shade. It droops dramatically when thirsty and perks up within hours of a drink. Mist in dry, heated rooms.'),
    (10, 'Chinese money plant', 'pilea-peperomioides.png', 0, '1717200000', 'Pilea', 'peperomioides',
     'Round, coin-like leaves on long stalks', 2, '1', 1, 6,
     'Bright, indirect light; turn the pot every week so it grows straight. Water when the top half of the soil is dry. Pot up the baby plants that appear at its base and share them.'),
    (11, 'Spider plant', 'chlorophytum-comosum.png', 0, '1717200000', 'Chlorophytum', 'comosum',
     'Arching striped leaves and dangling babies', 128, '1', 3, 6,
     'Easy in medium to bright light, indoors or on a sheltered patio in summer. Keep the soil lightly moist. The plantlets on the runners root readily in a small pot of compost.'),
    (12, 'Kentia palm', 'howea-forsteriana.png', 0, '1717200000', 'Howea', 'forsteriana',
     'Elegant arching fronds that tolerate shade', 17, '3', 3, 3,
     'One of the few palms that is happy in low light. Water when the top of the soil is dry and keep it away from radiators. It can spend a frost-free summer outside in shade.'),
    (13, 'Parlour palm', 'chamaedorea-elegans.png', 0, '1717200000', 'Chamaedorea', 'elegans',
     'A small, dense palm for desks and shelves', 66, '2', 1, 3,
     'Prefers medium light and evenly moist soil. Brown tips point to dry air or hard tap water: mist it and use rain water where you can.'),
    (14, 'Pygmy date palm', 'phoenix-roebelenii.png', 0, '1717200000', 'Phoenix', 'roebelenii',
     'Fine feathery fronds on a short trunk', 16, '3', 3, 12,
     'Loves bright light and some direct sun. Water when the top of the soil is dry and feed monthly in summer. Mind the sharp spines at the base of the fronds.'),
    (15, 'Bird of paradise', 'strelitzia-reginae.png', 0, '1717200000', 'Strelitzia', 'reginae',
     'Paddle leaves and orange crane flowers', 17, '2', 3, 12,
     'Needs plenty of light, including some direct sun, to flower. Water well in summer and keep it drier in winter. It flowers more freely when the pot is snug.'),
    (16, 'Giant bird of paradise', 'strelitzia-nicolai.png', 1, '1717200000', 'Strelitzia', 'nicolai',
     'Huge banana-like leaves that fill a corner', 1, '3', 3, 12,
     'Give it a bright corner with room to grow; the leaves split naturally in moving air. Water deeply once the top five centimetres are dry and wipe the leaves to keep them breathing.'),
    (17, 'Round-leaf calathea', 'goeppertia-orbifolia.png', 0, '1717200000', 'Goeppertia', 'orbifolia',
     'Broad leaves striped in silver', 64, '2', 1, 2,
     ''),
    (18, 'Boston fern', 'nephrolepis-exaltata.png', 0, '1717200000', 'Nephrolepis', 'exaltata',
     'A fountain of soft, arching fronds', 32, '2', 3, 2,
     'Likes medium light and humidity: a bathroom or a shady porch suits it. Keep the soil moist but not wet and never let it dry out completely.'),
    (19, 'Bird''s nest fern', 'asplenium-nidus.png', 0, '1717200000', 'Asplenium', 'nidus',
     'Wavy apple-green fronds from a central nest', 32, '1', 3, 3,
     'Grows in low to medium light. Water around the edge of the pot rather than into the central rosette, which rots if it stays wet.'),
    (20, 'Soft tree fern', 'dicksonia-antarctica.png', 1, '1717200000', 'Dicksonia', 'antarctica',
     'A fibrous trunk crowned with lacy fronds', 32, '3', 2, 3,
     'Plant it in shade or part shade out of the wind. Water the trunk as well as the roots, daily in dry summers. In hard winters pack the crown with straw.'),
    (21, 'Aloe vera', 'aloe-vera.png', 0, '1717200000', 'Aloe', 'vera',
     'Fleshy, spotted leaves full of soothing gel', 4, '1', 3, 12,
     'A sunny windowsill or a warm patio suits it. Water deeply, then wait until the soil is dry. Use a gritty cactus compost and a clay pot that breathes.'),
    (22, 'Mexican snowball', 'echeveria-elegans.png', 0, '1717200000', 'Echeveria', 'elegans',
     'Tight blue rosettes with blushing tips', 4, '1', 3, 12,
     'Full sun brings out the pink edges. Water when the soil is bone dry and keep water out of the rosette. It forms offsets that can be potted on.'),
    (23, 'Century plant', 'agave-americana.png', 0, '1717200000', 'Agave', 'americana',
     'A bold rosette of blue-grey, spined leaves', 12, '2', 2, 8,
     'Needs full sun and very free-draining soil; winter wet is its enemy. Place it away from paths, as the leaf tips are needle sharp.'),
    (24, 'Peruvian apple cactus', 'cereus-repandus.png', 0, '1717200000', 'Cereus', 'repandus',
     'Tall ribbed columns with woolly spines', 4, '3', 3, 12,
     'Give it as much sun as possible. Water every two to three weeks in summer and hardly at all in winter. It grows steadily into a striking column.'),
    (25, 'Bunny ears cactus', 'opuntia-microdasys.png', 0, '1717200000', 'Opuntia', 'microdasys',
     'Paired pads dotted with golden tufts', 4, '1', 3, 12,
     'Sun and dry soil keep it compact. The soft-looking tufts are fine barbed bristles, so handle it with gloves or folded paper.'),
    (26, 'Ponytail palm', 'beaucarnea-recurvata.png', 0, '1717200000', 'Beaucarnea', 'recurvata',
     'A swollen trunk topped by a fountain of leaves', 4, '2', 3, 12,
     'Not a palm at all: its bulbous base stores water, so let the soil dry out between waterings. Bright light, a little sun and a small pot keep it happy.'),
    (27, 'Jade plant', 'crassula-ovata.png', 0, '1717200000', 'Crassula', 'ovata',
     'A little tree of thick, glossy leaves', 4, '1', 3, 12,
     'Bright light with some sun turns the leaf edges red. Water when the soil is dry and keep it cool and dry in winter. Said to bring luck to a new home.'),
    (28, 'African milk tree', 'euphorbia-trigona.png', 0, '1717200000', 'Euphorbia', 'trigona',
     'Upright three-sided stems edged with small leaves', 4, '2', 1, 12,
     'Bright light and sparse watering suit it. The milky sap irritates skin and eyes, so wear gloves when moving or pruning it.'),
    (29, 'Olive tree', 'olea-europaea.png', 0, '1717200000', 'Olea', 'europaea',
     'Silvery leaves on a gnarled little trunk', 8, '3', 2, 8,
     'Plant in the sunniest, most sheltered spot you have, in a large pot with gritty compost. Water regularly in summer and protect it from hard frost.'),
    (30, 'Meyer lemon', 'citrus-meyeri.png', 0, '1717200000', 'Citrus', '× meyeri',
     'Fragrant blossom and sweet, thin-skinned lemons', 136, '2', 3, 12,
     'Outdoors in summer sun, indoors by a bright window in winter. Water when the top of the soil is dry, feed with citrus food and keep it away from radiators.'),
    (31, 'English lavender', 'lavandula-angustifolia.png', 0, '1717200000', 'Lavandula', 'angustifolia',
     'Scented purple spikes over silver foliage', 8, '1', 2, 8,
     'Full sun and poor, well-drained soil give the best scent. Water sparingly once established and trim after flowering, without cutting into old wood.'),
    (32, 'Rosemary', 'salvia-rosmarinus.png', 0, '1717200000', 'Salvia', 'rosmarinus',
     'Needle-leaved aromatic herb with blue flowers', 136, '1', 2, 8,
     'Needs sun and sharp drainage; it dislikes wet roots more than cold. Snip sprigs often to keep it bushy.'),
    (33, 'Bay tree', 'laurus-nobilis.png', 0, '1717200000', 'Laurus', 'nobilis',
     'A clipped ball of aromatic leaves on a stem', 8, '2', 2, 10,
     'Happy in sun or part shade. Clip it into shape in late spring and again in summer. Water regularly in pots and use the leaves in the kitchen.'),
    (34, 'Bougainvillea', 'bougainvillea-glabra.png', 0, '1717200000', 'Bougainvillea', 'glabra',
     'Papery magenta bracts on arching stems', 8, '2', 2, 8,
     'Give it the hottest, sunniest wall you have. It flowers best when kept on the dry side and slightly pot bound. Bring it into a frost-free place in winter.'),
    (35, 'Sweet basil', 'ocimum-basilicum.png', 0, '1717200000', 'Ocimum', 'basilicum',
     'Soft, fragrant leaves for the kitchen', 128, '1', 3, 12,
     'Warmth and sun are everything: a south window or a sheltered patio in summer. Water in the morning and pinch out the tops to stop it flowering.'),
    (36, 'Spearmint', 'mentha-spicata.png', 0, '1717200000', 'Mentha', 'spicata',
     'Fresh, serrated leaves for tea and salads', 128, '1', 3, 10,
     ''),
    (37, 'Common thyme', 'thymus-vulgaris.png', 0, '1717200000', 'Thymus', 'vulgaris',
     'A low mound of tiny aromatic leaves', 128, '1', 2, 8,
     ''),
    (38, 'Chilli pepper', 'capsicum-annuum.png', 0, '1717200000', 'Capsicum', 'annuum',
     'A compact bush hung with red and orange pods', 128, '1', 3, 12,
     'Grow it in the sunniest, warmest spot you can find. Keep the soil evenly moist and feed weekly with tomato food once the first flowers open.'),
    (39, 'Japanese maple', 'acer-palmatum.png', 0, '1717200000', 'Acer', 'palmatum',
     'Layers of fine, star-shaped red leaves', 256, '2', 2, 2,
     'Grows best in dappled shade, sheltered from wind that scorches the leaves. Keep the compost moist and use rain water in pots.'),
    (40, 'Golden bamboo', 'phyllostachys-aurea.png', 1, '1717200000', 'Phyllostachys', 'aurea',
     'Yellow-green canes with fluttering leaves', 256, '3', 2, 10,
     'Makes a living screen in sun or part shade. In a pot it needs regular watering and feeding; in the ground, contain its spreading roots.'),
    (41, 'Juniper bonsai', 'juniperus-chinensis.png', 0, '1717200000', 'Juniperus', 'chinensis',
     'A windswept trunk with clouds of foliage', 256, '1', 2, 8,
     'Keep it outdoors all year, in sun. Check the soil daily in summer, as shallow trays dry out quickly, and pinch back new growth to keep the pads tidy.'),
    (42, 'Ginseng ficus', 'ficus-microcarpa.png', 0, '1717200000', 'Ficus', 'microcarpa',
     'An indoor bonsai with a sculptural root trunk', 256, '1', 1, 4,
     'Bright, indirect light and steady warmth indoors. Water when the surface is dry and mist the leaves. Trim shoots back to two leaves to keep the crown dense.'),
    (43, 'Blue hosta', 'hosta-sieboldiana.png', 0, '1717200000', 'Hosta', 'sieboldiana',
     'Big, quilted blue-green leaves for shade', 288, '2', 2, 3,
     'Thrives in shade in moist, rich soil. Growing it in a pot keeps it clear of slugs; a ring of grit around the rim helps too.'),
    (44, 'Bigleaf hydrangea', 'hydrangea-macrophylla.png', 0, '1717200000', 'Hydrangea', 'macrophylla',
     'Mophead flowers in summer blue', 32, '2', 2, 2,
     'Prefers part shade and plenty of water in summer. Acid, ericaceous compost keeps the flowers blue. Leave the dead heads on over winter to protect the buds.'),
    (45, 'Japanese aralia', 'fatsia-japonica.png', 0, '1717200000', 'Fatsia', 'japonica',
     'Glossy hand-shaped leaves for shady spots', 256, '2', 3, 3,
     'Happy in shade indoors or out, as long as it is sheltered from hot sun. Keep the soil moist and give it room: the leaves grow wide.'),
    (46, 'Box ball', 'buxus-sempervirens.png', 0, '1717200000', 'Buxus', 'sempervirens',
     'A neat evergreen sphere', 288, '2', 2, 10,
     ''),
    (47, 'Japanese banana', 'musa-basjoo.png', 0, '1717200000', 'Musa', 'basjoo',
     'Huge paddle leaves that tear in the breeze', 16, '3', 2, 10,
     'Grows fast in sun or part shade with lots of water and food in summer. Shelter it from strong wind and wrap the trunk in a cold winter.'),
    (48, 'African mask plant', 'alocasia-amazonica.png', 0, '1717200000', 'Alocasia', '× amazonica',
     'Arrow-shaped dark leaves with white veins', 17, '2', 1, 4,
     'Wants warmth, humidity and bright, indirect light. Water when the top of the soil is dry and expect it to rest in winter, when it may lose a leaf or two.'),
    (49, 'Scarlet star', 'guzmania-lingulata.png', 0, '1717200000', 'Guzmania', 'lingulata',
     'A rosette of glossy leaves around a red star', 16, '1', 1, 6,
     'Bright, indirect light and warmth keep the bract colourful for months. Keep a little water in the central cup and refresh it weekly.'),
    (50, 'Dragon tree', 'dracaena-marginata.png', 1, '1717200000', 'Dracaena', 'marginata',
     'Slender canes topped with red-edged leaves', 64, '3', 1, 6,
     'Tolerant and slow growing. Medium to bright light, and water when the top half of the soil is dry. Lower leaves fall as it grows: that is how it forms its trunks.'),
    (51, 'Spineless yucca', 'yucca-gigantea.png', 0, '1717200000', 'Yucca', 'gigantea',
     'Sturdy trunks crowned with sword-shaped leaves', 4, '3', 3, 12,
     'Give it bright light, some sun and a heavy pot. Water when the soil is dry; in winter once a month is plenty.'),
    (52, 'Windmill palm', 'trachycarpus-fortunei.png', 0, '1717200000', 'Trachycarpus', 'fortunei',
     'Fan-shaped leaves on a hairy trunk', 16, '3', 2, 10,
     'One of the hardiest palms: it grows outdoors in sun or part shade. Shelter it from strong wind, which shreds the fans, and water well in summer.'),
    (53, 'Cabbage tree', 'cordyline-australis.png', 0, '1717200000', 'Cordyline', 'australis',
     'A slender trunk with a burst of strap leaves', 16, '3', 2, 8,
     '');

-- Decorative objects. `updated` stays NULL for shipped objects (see above).
INSERT INTO items (id, name, file, angles, updated) VALUES
    (1, 'Terracotta pot', 'terracotta-pot.png', 0, NULL),
    (2, 'Ceramic planter', 'ceramic-planter.png', 0, NULL),
    (3, 'Concrete planter', 'concrete-planter.png', 0, NULL),
    (4, 'Belly basket', 'belly-basket.png', 0, NULL),
    (5, 'Plant stand', 'plant-stand.png', 0, NULL),
    (6, 'Corner shelf', 'corner-shelf.png', 1, NULL),
    (7, 'Jute rug', 'jute-rug.png', 0, NULL),
    (8, 'Floor lamp', 'floor-lamp.png', 0, NULL),
    (9, 'Side table', 'side-table.png', 0, NULL),
    (10, 'Garden bench', 'garden-bench.png', 0, NULL),
    (11, 'Storage basket', 'storage-basket.png', 0, NULL),
    (12, 'Watering can', 'watering-can.png', 0, NULL),
    (13, 'Corner planter', 'corner-planter.png', 1, NULL),
    (14, 'Lantern', 'lantern.png', 0, NULL);

-- Standing heights in metres.
UPDATE plants SET height = CASE id
    WHEN 1 THEN 1.2
    WHEN 2 THEN 1.6
    WHEN 3 THEN 1.3
    WHEN 4 THEN 0.7
    WHEN 5 THEN 0.6
    WHEN 6 THEN 0.35
    WHEN 7 THEN 0.3
    WHEN 8 THEN 0.25
    WHEN 9 THEN 0.6
    WHEN 10 THEN 0.3
    WHEN 11 THEN 0.35
    WHEN 12 THEN 1.8
    WHEN 13 THEN 0.8
    WHEN 14 THEN 1.5
    WHEN 15 THEN 1.2
    WHEN 16 THEN 2.0
    WHEN 17 THEN 0.6
    WHEN 18 THEN 0.5
    WHEN 19 THEN 0.45
    WHEN 20 THEN 1.8
    WHEN 21 THEN 0.4
    WHEN 22 THEN 0.15
    WHEN 23 THEN 0.9
    WHEN 24 THEN 1.5
    WHEN 25 THEN 0.35
    WHEN 26 THEN 0.9
    WHEN 27 THEN 0.5
    WHEN 28 THEN 1.0
    WHEN 29 THEN 1.6
    WHEN 30 THEN 1.2
    WHEN 31 THEN 0.5
    WHEN 32 THEN 0.6
    WHEN 33 THEN 1.2
    WHEN 34 THEN 1.2
    WHEN 35 THEN 0.3
    WHEN 36 THEN 0.3
    WHEN 37 THEN 0.2
    WHEN 38 THEN 0.45
    WHEN 39 THEN 1.5
    WHEN 40 THEN 2.0
    WHEN 41 THEN 0.3
    WHEN 42 THEN 0.35
    WHEN 43 THEN 0.6
    WHEN 44 THEN 0.9
    WHEN 45 THEN 1.2
    WHEN 46 THEN 0.6
    WHEN 47 THEN 2.0
    WHEN 48 THEN 0.6
    WHEN 49 THEN 0.45
    WHEN 50 THEN 1.5
    WHEN 51 THEN 1.6
    WHEN 52 THEN 1.8
    WHEN 53 THEN 1.8
END;
UPDATE items SET height = CASE id
    WHEN 1 THEN 0.3
    WHEN 2 THEN 0.35
    WHEN 3 THEN 0.4
    WHEN 4 THEN 0.4
    WHEN 5 THEN 0.6
    WHEN 6 THEN 1.5
    WHEN 7 THEN 0.3
    WHEN 8 THEN 1.6
    WHEN 9 THEN 0.55
    WHEN 10 THEN 0.85
    WHEN 11 THEN 0.35
    WHEN 12 THEN 0.3
    WHEN 13 THEN 0.5
    WHEN 14 THEN 0.4
END;

COMMIT;
