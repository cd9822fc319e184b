// The entry of the answer to a question the product team sent by link.
import { showPage } from './public_page.js';

showPage(document.getElementById('root'), 'antwort', 'Frage vom Pelora-Team');
